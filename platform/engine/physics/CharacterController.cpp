/*
 * Gives a character an upright capsule and moves it through the physics world. Move passes a
 * displacement straight on, while SimpleMove takes a velocity, adds its own falling speed and
 * calls Move.
 */
#include "platform/engine/physics/CharacterController.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CapsuleCollider.h"

namespace engine {

void CharacterController::set_radius(float radius) {
  radius_ = radius;
  Changed();
}

void CharacterController::set_height(float height) {
  height_ = height;
  Changed();
}

void CharacterController::set_detectCollisions(bool detect) {
  detectCollisions_ = detect;
  Changed();
}

// Takes the position as an argument so the capsule can be built somewhere other than where the
// object stands. Turning the object still swings the centre offset round.
PhysicsShape CharacterController::ShapeAt(const Vector3& position) const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const Vector3 center = position + t->rotation() * Vector3::Scale(this->center(), scale);
  // The capsule stays upright whatever the object's turn.
  return CapsuleCollider::MakeCapsule(
      center, Vector3::up(), radius_ * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z)),
      height_ * Mathf::Abs(scale.y));
}

PhysicsShape CharacterController::WorldShape() const {
  return ShapeAt(transform()->position());
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  return PhysicsWorld::Current().MoveController(*this, motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Time::deltaTime();
  // Landing clears the old fall, yet one step of gravity is added next, so a grounded character is
  // still pressed downwards.
  if (isGrounded()) fallVelocity_ = Vector3::zero();
  fallVelocity_ += PhysicsWorld::Current().gravity * dt;
  // The caller's y is ignored. From rest with gravity -10, dt 0.1 and speed (3, 7, 0), the step is
  // (3, -1, 0) and the motion (0.3, -0.1, 0).
  const Vector3 step = Vector3(speed.x, 0.0f, speed.z) + fallVelocity_;
  Move(step * dt);
  if (isGrounded()) fallVelocity_ = Vector3::zero();
  return isGrounded();
}

void CharacterController::DeclareFields(FieldTable& fields) {
  fields.Add("radius", &CharacterController::radius_);
  fields.Add("height", &CharacterController::height_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CharacterController);
