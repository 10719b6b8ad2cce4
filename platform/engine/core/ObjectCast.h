#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeInfo.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

namespace detail {

// The class declares its runtime type itself (ENGINE_COMPONENT in its body),
// rather than answering with a base's.
template <typename T>
concept OwnsTypeInfo = requires {
  &T::GetType;
}
&&std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;

}  // namespace detail

// `object` as a T, or none when it is no T: the answer of dynamic_cast, found
// from the kind the object was made with and the declared chain of component
// types, which cost a few compares instead of a walk of the language's type
// names. Classes that declare no type of their own (interfaces, bases without
// ENGINE_COMPONENT) are asked of the type system. Debug builds check both
// answers agree, so a class that names the wrong base in ENGINE_COMPONENT is found.
template <typename T, typename From>
T* ObjectCast(From* object) {
  static_assert(std::is_base_of_v<Object, From>);
  if constexpr (std::is_base_of_v<T, From>) {
    return object;
  } else {
    if (object == nullptr) return nullptr;
    T* found = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      if (object->IsKind(Object::RuntimeKind::GameObject)) found = static_cast<T*>(object);
    } else if constexpr (std::is_same_v<T, Behaviour>) {
      if (object->IsKind(Object::RuntimeKind::Behaviour)) found = static_cast<T*>(object);
    } else if constexpr (std::is_same_v<T, Transform>) {
      if (object->IsKind(Object::RuntimeKind::Transform)) found = static_cast<T*>(object);
    } else if constexpr (std::is_base_of_v<Component, T> && detail::OwnsTypeInfo<T>) {
      if (object->IsKind(Object::RuntimeKind::Component)) {
        auto* component = static_cast<Component*>(object);
        if (component->GetType().IsA(T::StaticType())) found = static_cast<T*>(component);
      }
    } else {
      return dynamic_cast<T*>(object);
    }
#ifndef NDEBUG
    if (found != dynamic_cast<T*>(object)) {
      throw std::logic_error("ObjectCast: the declared types of " + std::string(object->name()) +
                             " do not match its class");
    }
#endif
    return found;
  }
}

}  // namespace engine
