#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/CollisionFlags.h"

namespace engine {

// An upright capsule moved by code rather than by forces: `Move` goes as far as
// the solid colliders let it, sliding along what it touches, and reports each
// touch to the object's behaviours (OnControllerColliderHit) inside the call.
class CharacterController : public Collider {
  ENGINE_COMPONENT(CharacterController, Collider)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  CharacterController() = default;

  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);

  // Moves by `motion` (world units, no gravity added).
  CollisionFlags Move(const Vector3& motion);
  // Moves at `speed` units per second over the frame's time; the vertical part of
  // `speed` is ignored and gravity pulls while not on the ground. True when grounded.
  bool SimpleMove(const Vector3& speed);

  bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  // The distance the last move covered over the frame's time.
  Vector3 velocity() const { return velocity_; }

  // Off: other bodies, controllers and triggers no longer meet this one; its own
  // moves still stop at solid colliders.
  bool detectCollisions() const { return detectCollisions_; }
  void set_detectCollisions(bool detect);

  PhysicsShape WorldShape() const override;
  // The capsule with the object's origin at `position`.
  PhysicsShape ShapeAt(const Vector3& position) const;

 private:
  friend class PhysicsWorld;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  bool detectCollisions_ = true;
  CollisionFlags collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_;
  Vector3 fallVelocity_;
};

}  // namespace engine
