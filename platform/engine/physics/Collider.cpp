/*
 * Ties a collider's lifetime and settings to the physics world of the current runtime.
 * Construction adds an entry, destruction retires it, and the setters store a value and then mark
 * the entry, so the world reads the new shape later rather than at once. Without a current runtime
 * the registration steps do nothing.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() {
  if (Runtime::TryCurrent() != nullptr) PhysicsWorld::Current().Register(*this);
}

// The copy gets its own entry in the world: proxy_ is left out of the initialisers, because two
// colliders sharing one index would overwrite each other's state.
Collider::Collider(const Collider& other)
    : Component(other),
      enabled_(other.enabled_),
      isTrigger_(other.isTrigger_),
      center_(other.center_) {
  if (Runtime::TryCurrent() != nullptr) PhysicsWorld::Current().Register(*this);
}

Collider::~Collider() {
  if (Runtime::TryCurrent() != nullptr) PhysicsWorld::Current().Unregister(*this);
}

void Collider::Changed() {
  if (Runtime::TryCurrent() != nullptr) PhysicsWorld::Current().MarkDirty(*this);
}

void Collider::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Collider::set_isTrigger(bool trigger) {
  isTrigger_ = trigger;
  Changed();
}

void Collider::set_center(const Vector3& center) {
  center_ = center;
  Changed();
}

Bounds Collider::bounds() const {
  if (gameObject() == nullptr) return {};
  const PhysicsShape shape = WorldShape();
  Bounds box;
  box.SetMinMax(shape.lo, shape.hi);
  return box;
}

Rigidbody* Collider::attachedRigidbody() const {
  if (gameObject() == nullptr) return nullptr;
  return gameObject()->GetComponentInParent<Rigidbody>();
}

void Collider::DeclareFields(FieldTable& fields) {
  fields.Add("isTrigger", &Collider::isTrigger_);
  fields.Add("center", &Collider::center_);
}

}  // namespace engine
