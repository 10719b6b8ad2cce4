#pragma once

#include <cstdint>

#include "platform/engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes (0 x, 1 y, 2 z); `height` is its whole
// length, end caps included.
class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider, Collider)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  CapsuleCollider() = default;

  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  int32_t direction() const { return direction_; }
  void set_direction(int32_t direction);

  PhysicsShape WorldShape() const override;

  // The capsule of that radius and whole height along `axis` through `center`.
  static PhysicsShape MakeCapsule(const Vector3& center, const Vector3& axis, float radius,
                                  float height);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int32_t direction_ = 1;
};

}  // namespace engine
