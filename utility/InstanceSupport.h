#pragma once

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/TypeInfo.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"

// What the single-instance bases share.
namespace Brumel::Internal {

// The first active object, in creation order, that carries a `T`.
template <typename T>
T* FindActiveObjectOfType() {
  return engine::FindObjectOfType<T>();
}

// "[Base<Class>]" for messages about the single instance of a component class.
inline std::string InstanceLogTag(const engine::TypeInfo& type) {
  const std::string base = type.base() != nullptr ? ObjectExtensions::GetClassLogPrefix(
                                                        *type.base(), EnclosingType::None)
                                                  : std::string();
  return "[" + base + "<" + ObjectExtensions::GetClassLogPrefix(type, EnclosingType::None) + ">]";
}

}  // namespace Brumel::Internal
