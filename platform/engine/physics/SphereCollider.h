#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A sphere; its radius scales with the object's largest scale.
class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider, Collider)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  SphereCollider() = default;

  float radius() const { return radius_; }
  void set_radius(float radius);

  PhysicsShape WorldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
