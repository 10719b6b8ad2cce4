/*
 * Turns the pointer's place on screen into enter events. The constructor adds an input handler to
 * the runtime, and that handler runs Step, which casts one ray and compares the result with the
 * collider remembered in hovered_.
 */
#include "platform/engine/physics/PointerHover.h"

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

PointerHover::PointerHover() {
  Runtime::Current().inputHandlers().push_back(
      [] { Runtime::Current().Service<PointerHover>().Step(); });
}

Collider* PointerHover::hovered() const {
  return hovered_.get();
}

void PointerHover::Step() {
  Collider* found = nullptr;
  if (Camera* camera = Camera::main()) {
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    if (Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane(),
                         Physics::DefaultRaycastLayers & camera->cullingMask(),
                         QueryTriggerInteraction::Collide)) {
      found = hit.collider();
    }
  }
  // Staying on one collider ends here, as does staying on nothing. A miss is stored as null below,
  // so coming back to the same collider counts as a new entry.
  if (found == hovered_.get()) return;
  hovered_ = found;
  if (found == nullptr) return;
  // A handler may destroy or disable a behaviour later in the list, so references are collected
  // first and each is checked again just before its call.
  std::vector<Ref<Behaviour>> listeners;
  for (Behaviour* b : found->gameObject()->GetComponents<Behaviour>()) listeners.emplace_back(b);
  for (const Ref<Behaviour>& ref : listeners) {
    Behaviour* b = ref.get();
    if (b == nullptr || !b->isActiveAndEnabled()) continue;
    Runtime::Current().Guard(*b, "OnMouseEnter", [b] { b->OnMouseEnter(); });
  }
}

}  // namespace engine
