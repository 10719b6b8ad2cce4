#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

// A deferred named message: what a popup button sends once the popup has
// closed. Whoever shows a popup makes these; the popup keeps them until its
// next Show.
class ButtonAction {
 public:
  // The one argument sent with the message, of any copyable type, or none.
  class Parameter {
   public:
    Parameter() = default;
    template <typename T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Parameter>)
        Parameter(T&& value)  // NOLINT: any value converts, as to an object reference
        : holder_(std::make_shared<Typed<Stored<T>>>(std::forward<T>(value))) {}

    bool has_value() const { return holder_ != nullptr; }
    // The value as a T, or nullptr when there is none or it is of another type.
    template <typename T>
    const T* As() const {
      if (holder_ == nullptr || holder_->type() != typeid(T)) return nullptr;
      return &static_cast<const Typed<T>&>(*holder_).value;
    }
    // Sends `method` to `target` with the value (without argument when none).
    void Send(engine::GameObject& target, std::string_view method,
              engine::SendMessageOptions options) const {
      if (holder_ == nullptr) {
        target.SendMessage(method, options);
      } else {
        holder_->Send(target, method, options);
      }
    }

   private:
    // Texts are kept as strings, so that handlers taking a string receive them.
    template <typename T>
    using Stored = std::conditional_t<std::is_convertible_v<T, std::string> &&
                                          !std::is_same_v<std::remove_cvref_t<T>, std::string>,
                                      std::string, std::remove_cvref_t<T>>;

    struct Holder {
      virtual ~Holder() = default;
      virtual const std::type_info& type() const = 0;
      virtual void Send(engine::GameObject& target, std::string_view method,
                        engine::SendMessageOptions options) const = 0;
    };
    template <typename T>
    struct Typed final : Holder {
      template <typename U>
      explicit Typed(U&& v) : value(std::forward<U>(v)) {}
      const std::type_info& type() const override { return typeid(T); }
      void Send(engine::GameObject& target, std::string_view method,
                engine::SendMessageOptions options) const override {
        // A handler taking a reference changes this copy, not the kept value.
        T copy = value;
        target.SendMessage(method, copy, options);
      }
      T value;
    };

    std::shared_ptr<const Holder> holder_;
  };

  engine::Ref<engine::GameObject> target;
  std::string method;
  Parameter parameters;

  ButtonAction() = default;
  ButtonAction(engine::GameObject* gameObjectToCall, std::string methodToInvoke,
               Parameter parametersToSend = {})
      : target(gameObjectToCall),
        method(std::move(methodToInvoke)),
        parameters(std::move(parametersToSend)) {}

  void Init(engine::GameObject* gameObjectToCall, std::string methodToInvoke,
            Parameter parametersToSend = {}) {
    target = gameObjectToCall;
    method = std::move(methodToInvoke);
    parameters = std::move(parametersToSend);
  }

  // Sends `method` with the argument to the target, a receiver required. A
  // target that is gone (destroyed, or never given) is an error naming the
  // method, and nothing is sent.
  void Send() const;
};
