/*
 * Resolves the stored references when asked, so a controller or collider that has gone gives null,
 * and the object, transform and body are reached through the collider and are null without it.
 */
#include "platform/engine/physics/ControllerColliderHit.h"

#include "platform/engine/physics/CharacterController.h"

namespace engine {

CharacterController* ControllerColliderHit::controller() const {
  return controllerRef.get();
}
Collider* ControllerColliderHit::collider() const {
  return colliderRef.get();
}

GameObject* ControllerColliderHit::gameObject() const {
  Collider* c = collider();
  return c == nullptr ? nullptr : c->gameObject();
}

Transform* ControllerColliderHit::transform() const {
  Collider* c = collider();
  return c == nullptr ? nullptr : c->transform();
}

Rigidbody* ControllerColliderHit::rigidbody() const {
  Collider* c = collider();
  return c == nullptr ? nullptr : c->attachedRigidbody();
}

}  // namespace engine
