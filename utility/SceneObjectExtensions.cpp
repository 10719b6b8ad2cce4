/*
 * Changes layers, active states and pause states on groups of scene objects. The layer change
 * walks down a tree of children, the active change runs through a given array, and the pause
 * change visits the active objects of the current runtime.
 */
#include "utility/SceneObjectExtensions.h"

#include "platform/engine/core/Runtime.h"
#include "utility/IPauseable.h"

namespace Brumel {

namespace {

void SetLayerOfTree(engine::GameObject& go, int32_t layer) {
  go.set_layer(layer);
  for (const auto& child : go.children()) SetLayerOfTree(*child, layer);
}

}  // namespace

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject* obj, int32_t layer) {
  // Only the root may be missing, so it is checked once here and the recursion works on
  // references.
  SetLayerOfTree(*engine::Require(obj, "SetLayerRecursively: the scene object"), layer);
}

void SceneObjectExtensions::SetActiveObjects(std::span<engine::GameObject* const> objects,
                                             bool value) {
  for (engine::GameObject* go : objects) {
    engine::Require(go, "SetActiveObjects: a scene object of the array")->SetActive(value);
  }
}

void SceneObjectExtensions::SetPauseableObjectsPaused(bool value) {
  engine::Runtime::Current().ForEachActiveObject([value](engine::GameObject& go) {
    if (IPauseable* pauseable = go.GetComponent<IPauseable>()) pauseable->SetPaused(value);
    return true;
  });
}

}  // namespace Brumel
