#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> colliderRef;

  Collider* collider() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
