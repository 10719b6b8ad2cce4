#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Object;
class Routine;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

// The argument of a named message. It refers to the sender's value for the
// length of the send: a handler taking a reference sees (and may change) the
// sender's own value, one taking a value gets a copy. Pointers to runtime
// objects also reach handlers that take a pointer to a base or derived class.
class MessageArg {
 public:
  MessageArg() = default;

  template <typename T>
  static MessageArg Of(T& value) {
    using D = std::remove_cv_t<T>;
    MessageArg arg;
    arg.type_ = &typeid(D);
    arg.value_ = const_cast<D*>(&value);
    if constexpr (std::is_pointer_v<D>) {
      using Pointee = std::remove_cv_t<std::remove_pointer_t<D>>;
      if constexpr (std::is_base_of_v<Object, Pointee>) {
        arg.isObjectPointer_ = true;
        arg.object_ = const_cast<Object*>(static_cast<const Object*>(value));
      }
    } else if constexpr (std::is_null_pointer_v<D>) {
      arg.isObjectPointer_ = true;
    }
    return arg;
  }

  bool empty() const { return type_ == nullptr; }
  const std::type_info* type() const { return type_; }
  std::string TypeName() const;

  // The value as a D, or nullptr when the argument is of another type.
  template <typename D>
  D* As() const {
    if (type_ != nullptr && *type_ == typeid(D)) return static_cast<D*>(value_);
    return nullptr;
  }

  bool isObjectPointer() const { return isObjectPointer_; }
  Object* object() const { return object_; }

 private:
  const std::type_info* type_ = nullptr;
  void* value_ = nullptr;
  bool isObjectPointer_ = false;
  Object* object_ = nullptr;
};

enum class HandlerResult { Handled, WrongArgument };

// One line of a class's handler table: a message name and the member function
// that answers it. Members may take no argument or one; a member returning a
// `Routine` is started as a routine on the receiver.
class MessageHandler {
 public:
  using Invoker = std::function<HandlerResult(Component&, const MessageArg&)>;

  template <typename C, typename R>
  MessageHandler(std::string_view name, R (C::*member)());
  template <typename C, typename R, typename P>
  MessageHandler(std::string_view name, R (C::*member)(P));
  // A handler that reads the argument itself, for a message whose senders pass
  // arguments of more than one type.
  MessageHandler(std::string_view name, Invoker invoke) : name_(name), invoke_(std::move(invoke)) {}

  std::string_view name() const { return name_; }
  HandlerResult Invoke(Component& receiver, const MessageArg& arg) const {
    return invoke_(receiver, arg);
  }

 private:
  std::string_view name_;
  Invoker invoke_;
};

// The handlers a class declares itself; look-ups fall back to the base class's
// table, so a derived class answers what its base answers.
class MessageTable {
 public:
  void Add(MessageHandler handler) { handlers_.push_back(std::move(handler)); }
  void Add(std::initializer_list<MessageHandler> handlers) {
    for (const MessageHandler& h : handlers) handlers_.push_back(h);
  }
  const MessageHandler* FindOwn(std::string_view name) const {
    for (const MessageHandler& h : handlers_) {
      if (h.name() == name) return &h;
    }
    return nullptr;
  }
  const std::vector<MessageHandler>& handlers() const { return handlers_; }

 private:
  std::vector<MessageHandler> handlers_;
};

namespace detail {

// Starts a routine returned by a handler on the receiver (defined with the
// routine scheduler, so that this header does not need it).
void StartHandlerRoutine(Component& receiver, std::string_view name, Routine&& routine);

// Pointers may need converting between classes, so they are copied out; any
// other argument is used in place.
template <typename D>
using ArgumentStorage = std::conditional_t<std::is_pointer_v<D>, D, std::nullptr_t>;

template <typename P>
bool ConvertArgument(const MessageArg& arg, std::remove_cvref_t<P>*& out,
                     ArgumentStorage<std::remove_cvref_t<P>>& storage) {
  using D = std::remove_cvref_t<P>;
  if (D* exact = arg.As<D>()) {
    out = exact;
    return true;
  }
  if constexpr (std::is_pointer_v<D>) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<D>>;
    if constexpr (std::is_base_of_v<Object, Pointee>) {
      if (arg.isObjectPointer()) {
        if (arg.object() == nullptr) {
          storage = nullptr;
          out = &storage;
          return true;
        }
        if (auto* cast = dynamic_cast<D>(arg.object())) {
          storage = cast;
          out = &storage;
          return true;
        }
      }
    }
  }
  return false;
}

template <typename R, typename Call>
void CallHandler(Component& receiver, std::string_view name, Call&& call) {
  if constexpr (std::is_same_v<R, Routine>) {
    StartHandlerRoutine(receiver, name, call());
  } else {
    call();
  }
}

}  // namespace detail

template <typename C, typename R>
MessageHandler::MessageHandler(std::string_view name, R (C::*member)()) : name_(name) {
  invoke_ = [member, name](Component& receiver, const MessageArg&) {
    C& self = static_cast<C&>(receiver);
    detail::CallHandler<R>(receiver, name, [&] { return (self.*member)(); });
    return HandlerResult::Handled;
  };
}

template <typename C, typename R, typename P>
MessageHandler::MessageHandler(std::string_view name, R (C::*member)(P)) : name_(name) {
  static_assert(!std::is_same_v<R, Routine> || !std::is_reference_v<P>,
                "a routine handler outlives the send: take its argument by value");
  invoke_ = [member, name](Component& receiver, const MessageArg& arg) {
    using D = std::remove_cvref_t<P>;
    D* value = nullptr;
    detail::ArgumentStorage<D> storage{};
    if (!detail::ConvertArgument<P>(arg, value, storage)) return HandlerResult::WrongArgument;
    C& self = static_cast<C&>(receiver);
    detail::CallHandler<R>(receiver, name, [&] { return (self.*member)(*value); });
    return HandlerResult::Handled;
  };
}

}  // namespace engine
