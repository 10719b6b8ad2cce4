/*
 * Resolves the stored reference on each call, so once the collider is gone all three accessors
 * return null.
 */
#include "platform/engine/physics/RaycastHit.h"

#include "platform/engine/physics/Collider.h"

namespace engine {

Collider* RaycastHit::collider() const {
  return colliderRef.get();
}

Transform* RaycastHit::transform() const {
  Collider* c = collider();
  return c == nullptr ? nullptr : c->transform();
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider();
  return c == nullptr ? nullptr : c->attachedRigidbody();
}

}  // namespace engine
