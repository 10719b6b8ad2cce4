#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

namespace detail {

// One address per type, the same in every translation unit.
template <typename T>
inline constexpr char kTypeTag = 0;

// Serial numbers for listeners added as plain function objects. Shared by all
// events so that a key stays unique in copies of an event; only uniqueness
// matters, so it is never reset.
inline std::atomic<uint64_t> g_nextAnonymousListener{1};

}  // namespace detail

// A multicast event.
//
// Listeners are called in the order they were added. A listener is identified
// by what it was made from: an owner and a member function, a plain function
// pointer, or, for any other function object, the key that Add returned.
// Adding the same listener twice calls it twice; one Remove takes away one
// occurrence, the last one added.
//
// A call runs over the listeners as they stood when it began: a listener may
// remove itself or others, or add new ones, and the running call still calls
// exactly the listeners it started with. An exception from a listener ends the
// call and goes on to the caller.
template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // The identity of a listener.
  struct Key {
    const void* owner = nullptr;
    // The type of the member or function pointer; null for a function object.
    const void* type = nullptr;
    // The pointer's bytes, or the serial number of a function object.
    std::array<unsigned char, 4 * sizeof(void*)> bytes{};
    bool operator==(const Key&) const = default;
  };

  Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  Event(Event&& other) noexcept : listeners_(std::exchange(other.listeners_, Empty())) {}
  Event& operator=(Event&& other) noexcept {
    listeners_ = std::exchange(other.listeners_, Empty());
    return *this;
  }

  // An empty function adds nothing and returns a key that matches no listener.
  Key Add(Function fn) {
    Key key;
    if (!fn) return key;
    const uint64_t serial = detail::g_nextAnonymousListener.fetch_add(1, std::memory_order_relaxed);
    std::memcpy(key.bytes.data(), &serial, sizeof serial);
    Append(key, std::move(fn));
    return key;
  }

  template <typename Ret, typename... Params>
  requires std::is_invocable_v<Ret (*)(Params...), Args...> Key Add(Ret (*fn)(Params...)) {
    if (fn == nullptr) throw std::invalid_argument("Event listener is null.");
    const Key key = KeyOf(nullptr, fn);
    Append(key, [fn](Args... args) { fn(std::forward<Args>(args)...); });
    return key;
  }

  template <typename Owner, typename Member>
  requires std::is_member_function_pointer_v<Member> && std::is_invocable_v<Member, Owner*, Args...>
      Key Add(Owner* owner, Member member) {
    if (owner == nullptr || member == nullptr)
      throw std::invalid_argument("Event listener is null.");
    const Key key = KeyOf(owner, member);
    Append(key, [owner, member](Args... args) {
      std::invoke(member, owner, std::forward<Args>(args)...);
    });
    return key;
  }

  // Removes the last added occurrence of the listener; false when there is none.
  bool Remove(const Key& key) {
    const std::vector<Entry>& current = *listeners_;
    for (std::size_t i = current.size(); i-- > 0;) {
      if (current[i].key == key) {
        auto next = std::make_shared<std::vector<Entry>>(current);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        listeners_ = std::move(next);
        return true;
      }
    }
    return false;
  }

  template <typename Ret, typename... Params>
  bool Remove(Ret (*fn)(Params...)) {
    return Remove(KeyOf(nullptr, fn));
  }

  template <typename Owner, typename Member>
  requires std::is_member_function_pointer_v<Member>
  bool Remove(Owner* owner, Member member) { return Remove(KeyOf(owner, member)); }

  void Clear() { listeners_ = Empty(); }
  bool empty() const { return listeners_->empty(); }
  std::size_t size() const { return listeners_->size(); }

  void operator()(Args... args) const {
    // The list is never changed in place, so holding it keeps this call's
    // listeners alive and in order whatever they do to the event.
    const std::shared_ptr<const std::vector<Entry>> snapshot = listeners_;
    for (const Entry& entry : *snapshot) (*entry.fn)(args...);
  }

 private:
  struct Entry {
    Key key;
    std::shared_ptr<const Function> fn;
  };

  template <typename Pointer>
  static Key KeyOf(const void* owner, Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Key{}.bytes), "pointer too large for an event key");
    Key key;
    key.owner = owner;
    key.type = &detail::kTypeTag<Pointer>;
    std::memcpy(key.bytes.data(), &pointer, sizeof pointer);
    return key;
  }

  // One shared, never changed empty list, so that an event without listeners
  // (and a moved-from one) costs no allocation.
  static const std::shared_ptr<const std::vector<Entry>>& Empty() {
    static const std::shared_ptr<const std::vector<Entry>> empty =
        std::make_shared<const std::vector<Entry>>();
    return empty;
  }

  void Append(const Key& key, Function fn) {
    auto next = std::make_shared<std::vector<Entry>>(*listeners_);
    next->push_back({key, std::make_shared<const Function>(std::move(fn))});
    listeners_ = std::move(next);
  }

  std::shared_ptr<const std::vector<Entry>> listeners_ = Empty();
};

}  // namespace base
