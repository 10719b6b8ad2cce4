#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/TypeInfo.h"
#include "utility/BrumelClass.h"
#include "utility/EnclosingType.h"

// Names a plain (non-component) class for log prefixes; components are named by
// ENGINE_COMPONENT. Like BRUMEL_CLASS it counts only for the class that declares
// it, and it leaves the access private.
#define BRUMEL_TYPE_NAME(Self)                                 \
 public:                                                       \
  using BrumelTypeNameOwner = Self;                            \
  static constexpr ::std::string_view kBrumelTypeName = #Self; \
                                                               \
 private:

namespace Brumel::Internal {

template <typename T>
concept DeclaresOwnTypeName = requires {
  typename T::BrumelTypeNameOwner;
  T::kBrumelTypeName;
}
&&std::is_same_v<typename T::BrumelTypeNameOwner, T>;

// A class name without its namespace or template arguments.
std::string_view SimpleClassName(std::string_view name);

// The simple name of a component class or of a plain class named with BRUMEL_TYPE_NAME.
template <typename T>
std::string_view ClassNameOf() {
  if constexpr (IsComponentClass<T>) {
    return SimpleClassName(T::StaticType().name());
  } else {
    static_assert(DeclaresOwnTypeName<T>,
                  "a plain class needs BRUMEL_TYPE_NAME(Class) in its own body for log prefixes");
    return SimpleClassName(T::kBrumelTypeName);
  }
}

// Log prefixes that name the class writing a message.
class ObjectExtensions final {
 public:
  ObjectExtensions() = delete;

  template <typename T>
  static std::string GetClassLogPrefix(EnclosingType enclosing) {
    return Prefix(ClassNameOf<T>(), DeclaredBrumelClass<T>(), enclosing);
  }
  static std::string GetClassLogPrefix(const engine::TypeInfo& classType, EnclosingType enclosing);
  // The prefix of the object's run-time class.
  static std::string GetObjectClassLogPrefix(const engine::Component& obj, EnclosingType enclosing);

 private:
  static std::string Prefix(std::string_view name, const std::optional<BrumelClass>& attribute,
                            EnclosingType enclosing);
};

}  // namespace Brumel::Internal
