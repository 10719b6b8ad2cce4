#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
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

}  // namespace Brumel::Internal

namespace Brumel {

// Log prefixes that name the class writing a message; copies through the
// stored-field tables; the class attribute read off a class.
class ObjectExtensions final {
 public:
  ObjectExtensions() = delete;

  template <typename T>
  static std::string GetClassLogPrefix(EnclosingType enclosing) {
    return Prefix(Internal::ClassNameOf<T>(), Internal::DeclaredBrumelClass<T>(), enclosing);
  }
  static std::string GetClassLogPrefix(const engine::TypeInfo& classType, EnclosingType enclosing);
  // The prefix of the object's run-time class.
  static std::string GetObjectClassLogPrefix(const engine::Component& obj, EnclosingType enclosing);

  // A copy that shares nothing with `a`: its stored form, written out and read
  // back. Values, lists and records (classes with their own DeclareFields)
  // qualify; a handle to a scene object has no stored form of its own, so a
  // graph holding one fails with an engine::ContentError, none when it is empty.
  template <typename T>
  static T DeepClone(const T& a) {
    static_assert(!std::is_base_of_v<engine::Object, T>,
                  "a runtime object is copied with Instantiate, not cloned");
    const engine::Json stored = engine::WriteField(a);
    engine::FieldReader reader;
    reader.file = "DeepClone";
    T copy{};
    engine::ReadField(copy, stored, reader);
    return copy;
  }

  // The attribute of class `A` that the class declares itself; with
  // `inherited` the nearest one declared on the class or a base. A class has at
  // most one attribute of its own (the runtime keeps one slot per class).
  template <typename A>
  static std::optional<A> GetClassAttribute(const engine::TypeInfo& classType, bool inherited) {
    for (const engine::TypeInfo* t = &classType; t != nullptr; t = t->base()) {
      if (t->attribute()) return A::FromAttribute(*t->attribute());
      if (!inherited) break;
    }
    return std::nullopt;
  }

  // Every attribute of class `A` on the class, its own first and, with
  // `inherited`, its bases' from the nearest up.
  template <typename A>
  static std::vector<A> GetClassAttributes(const engine::TypeInfo& classType, bool inherited) {
    std::vector<A> found;
    for (const engine::TypeInfo* t = &classType; t != nullptr; t = t->base()) {
      if (t->attribute()) found.push_back(A::FromAttribute(*t->attribute()));
      if (!inherited) break;
    }
    return found;
  }

 private:
  static std::string Prefix(std::string_view name,
                            const std::optional<Internal::BrumelClass>& attribute,
                            EnclosingType enclosing);
};

}  // namespace Brumel
