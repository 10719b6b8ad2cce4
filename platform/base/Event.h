#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

// A multicast event. Listeners are called in the order they were added. A
// listener is identified by the token `Add` returns, or by the owner and member
// it was bound to, so that "remove the handler I added" works as it reads.
// Calls go over a copy of the list: a listener may remove itself or others.
template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // An identity for a listener: equal for two bindings of the same member on
  // the same owner, unique for each free function object added.
  struct Key {
    const void* owner = nullptr;
    std::size_t member = 0;
    bool operator==(const Key&) const = default;
  };

  Key Add(Function fn) {
    Key key{nullptr, ++nextAnonymous_};
    listeners_.push_back({key, std::make_shared<Function>(std::move(fn))});
    return key;
  }

  template <typename Owner, typename Member>
  Key Add(Owner* owner, Member member) {
    Key key{owner, MemberId(member)};
    listeners_.push_back(
        {key, std::make_shared<Function>([owner, member](Args... args) {
           (owner->*member)(std::forward<Args>(args)...);
         })});
    return key;
  }

  // Removes the last occurrence of the listener, as one removal undoes one addition.
  bool Remove(const Key& key) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (it->key == key) {
        listeners_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  template <typename Owner, typename Member>
  bool Remove(Owner* owner, Member member) {
    return Remove(Key{owner, MemberId(member)});
  }

  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }

  void operator()(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) (*entry.fn)(args...);
  }

 private:
  struct Entry {
    Key key;
    std::shared_ptr<Function> fn;
  };

  // Member pointers cannot be hashed portably; the address of a per-member
  // static gives each distinct member one number.
  template <typename Member>
  static std::size_t MemberId(Member member) {
    static std::vector<Member> seen;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i] == member) return (reinterpret_cast<std::size_t>(&seen) << 8) + i;
    }
    seen.push_back(member);
    return (reinterpret_cast<std::size_t>(&seen) << 8) + seen.size() - 1;
  }

  std::vector<Entry> listeners_;
  std::size_t nextAnonymous_ = 0;
};

}  // namespace base
