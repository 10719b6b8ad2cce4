/*
 * Keeps a body's settings and velocities and gathers the pushes callers give it. Both constructors
 * register the body with the physics world if a runtime exists. Forces and torques add up in
 * separate totals for continuous and impulsive modes, and calls that change motion or pose also
 * end any sleep through WakeUp.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() {
  if (Runtime::TryCurrent() != nullptr) PhysicsWorld::Current().Register(*this);
}

// Settings and velocities carry over, but gathered forces and the sleep state do not. The copy
// must register itself, because the world tracks each body object.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {
  if (Runtime::TryCurrent() != nullptr) PhysicsWorld::Current().Register(*this);
}

void Rigidbody::set_mass(float mass) {
  // A massless body would take an infinite change from any impulse.
  mass_ = mass < 1e-7f ? 1e-7f : mass;
}

void Rigidbody::set_isKinematic(bool kinematic) {
  // Setting the same value again returns early, so it does not wake a sleeping body.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  WakeUp();
}

void Rigidbody::set_detectCollisions(bool detect) {
  if (detectCollisions_ == detect) return;
  detectCollisions_ = detect;
  WakeUp();
}

void Rigidbody::set_velocity(const Vector3& velocity) {
  velocity_ = velocity;
  WakeUp();
}

void Rigidbody::set_angularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  WakeUp();
}

Vector3 Rigidbody::position() const {
  return transform()->position();
}

void Rigidbody::set_position(const Vector3& position) {
  transform()->set_position(position);
  WakeUp();
}

Quaternion Rigidbody::rotation() const {
  return transform()->rotation();
}

void Rigidbody::set_rotation(const Quaternion& rotation) {
  transform()->set_rotation(rotation);
  WakeUp();
}

// Modes that ignore mass are multiplied by it here, so each total holds a single unit. With mass
// 2, an Acceleration of 3 adds 6 to force_. The mass used is the one at the time of the call.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      force_ += force * mass_;
      break;
    case ForceMode::Impulse:
      impulse_ += force;
      break;
    case ForceMode::VelocityChange:
      impulse_ += force * mass_;
      break;
  }
  WakeUp();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      torque_ += torque * mass_;
      break;
    case ForceMode::Impulse:
      angularImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      angularImpulse_ += torque * mass_;
      break;
  }
  WakeUp();
}

// The lever arm runs from the transform's position to the given point. An arm of (1, 0, 0) with
// force (0, 1, 0) gives torque (0, 0, 1), while a force along the arm adds none.
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  AddForce(force, mode);
  AddTorque(Vector3::Cross(position - this->position(), force), mode);
}

// Writes the velocities directly, since their setters call WakeUp and would undo the sleep.
// Gathered forces stay as they are.
void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity_ = Vector3::zero();
  angularVelocity_ = Vector3::zero();
}

void Rigidbody::WakeUp() {
  sleeping_ = false;
  slowSteps_ = 0;
}

// The table receives member pointers, so values written through it bypass the setters and their
// WakeUp.
void Rigidbody::DeclareFields(FieldTable& fields) {
  fields.Add("mass", &Rigidbody::mass_);
  fields.Add("drag", &Rigidbody::drag_);
  fields.Add("angularDrag", &Rigidbody::angularDrag_);
  fields.Add("useGravity", &Rigidbody::useGravity_);
  fields.Add("isKinematic", &Rigidbody::isKinematic_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Rigidbody);
