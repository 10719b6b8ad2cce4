#pragma once

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/ForceMode.h"

namespace engine {

// Moves its object under gravity, forces and impulses in each physics step, and
// rests on the solid colliders that are not themselves simulated bodies. A
// kinematic body is moved only by code. A body that stays slow for a while falls
// asleep until something wakes it.
class Rigidbody final : public Component {
  ENGINE_COMPONENT(Rigidbody, Component)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  Rigidbody();
  Rigidbody(const Rigidbody& other);

  float mass() const { return mass_; }
  void set_mass(float mass);
  void OnFieldsRead() override { set_mass(mass_); }
  float drag() const { return drag_; }
  void set_drag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  // Radians per second at most.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void set_maxAngularVelocity(float value) { maxAngularVelocity_ = value < 0.0f ? 0.0f : value; }
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool use) { useGravity_ = use; }
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool kinematic);
  bool detectCollisions() const { return detectCollisions_; }
  void set_detectCollisions(bool detect);

  Vector3 velocity() const { return velocity_; }
  void set_velocity(const Vector3& velocity);
  // Radians per second about the axis.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void set_angularVelocity(const Vector3& velocity);

  Vector3 position() const;
  void set_position(const Vector3& position);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& rotation);
  void MovePosition(const Vector3& position) { set_position(position); }
  void MoveRotation(const Quaternion& rotation) { set_rotation(rotation); }

  // Taken in the next physics step.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // The force, plus the turn it gives about the body's position.
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::Force);

  bool IsSleeping() const { return sleeping_; }
  void Sleep();
  void WakeUp();

 private:
  friend class PhysicsWorld;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  bool sleeping_ = false;
  int32_t slowSteps_ = 0;
  uint32_t index_ = 0;  // in the world's list, set each step
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 force_;    // summed forces of the coming step
  Vector3 impulse_;  // summed impulses
  Vector3 torque_;
  Vector3 angularImpulse_;
};

}  // namespace engine
