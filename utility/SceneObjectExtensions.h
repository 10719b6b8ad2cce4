#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"

namespace Brumel {

// Operations on scene objects. A missing object where one is needed throws
// engine::NullReferenceException, as any use of a missing object does.
class SceneObjectExtensions final {
 public:
  SceneObjectExtensions() = delete;

  // The object's layer and, depth first in child order, that of every descendant,
  // inactive ones included.
  static void SetLayerRecursively(engine::GameObject* obj, int32_t layer);

  // In array order; stops at the first missing object, the earlier ones changed.
  static void SetActiveObjects(std::span<engine::GameObject* const> objects, bool value);

  // For every active object of the loaded scenes, in creation order, the first of
  // its components that can be paused.
  static void SetPauseableObjectsPaused(bool value);

  // The first of the object's components, in component order, that implements `T`.
  template <typename T>
  static T* GetInterface(const engine::GameObject* obj) {
    return engine::Require(obj, "GetInterface: the scene object")->template GetComponent<T>();
  }
};

}  // namespace Brumel
