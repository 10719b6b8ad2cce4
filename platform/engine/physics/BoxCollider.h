#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A box along the object's axes, scaled with it.
class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider, Collider)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  BoxCollider() = default;

  Vector3 size() const { return size_; }
  void set_size(const Vector3& size);

  PhysicsShape WorldShape() const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
