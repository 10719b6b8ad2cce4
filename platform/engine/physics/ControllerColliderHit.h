/*
 * Carries the facts of one controller touch, filled in through its public members by the world's
 * move code and read by behaviours through the accessors.
 */
#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a character controller touched during a move, handed to the touch hook.
class ControllerColliderHit {
 public:
  CharacterController* controller() const;
  Collider* collider() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
  Vector3 point() const { return point_; }
  Vector3 normal() const { return normal_; }
  Vector3 moveDirection() const { return moveDirection_; }
  float moveLength() const { return moveLength_; }

  // Held as references, not raw pointers, because an earlier touch handler may destroy either
  // object.
  Ref<CharacterController> controllerRef;
  Ref<Collider> colliderRef;
  Vector3 point_;
  Vector3 normal_;
  Vector3 moveDirection_;
  float moveLength_ = 0.0f;
};

}  // namespace engine
