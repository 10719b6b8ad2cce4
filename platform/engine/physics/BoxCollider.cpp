/*
 * Turns the box's size and centre into a world-space shape for physics, from the object's
 * position, rotation and scale.
 */
#include "platform/engine/physics/BoxCollider.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Transform.h"

namespace engine {

void BoxCollider::set_size(const Vector3& size) {
  size_ = size;
  Changed();
}

PhysicsShape BoxCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const Quaternion rotation = t->rotation();
  PhysicsShape shape;
  shape.kind = PhysicsShape::Kind::Box;
  shape.a = t->position() + rotation * Vector3::Scale(center(), scale);
  shape.b = shape.a;
  shape.axis[0] = rotation * Vector3::right();
  shape.axis[1] = rotation * Vector3::up();
  shape.axis[2] = rotation * Vector3::forward();
  // Mirrored scales are negative, so the extents are made positive: size (1, 2, 1) at scale (-2,
  // 1, 1) gives half extents (1, 1, 0.5).
  const Vector3 full = Vector3::Scale(size_, scale);
  shape.half = Vector3(Mathf::Abs(full.x), Mathf::Abs(full.y), Mathf::Abs(full.z)) * 0.5f;
  // Comes last, once the fields describing the box are filled in.
  shape.ComputeBounds();
  return shape;
}

void BoxCollider::DeclareFields(FieldTable& fields) {
  fields.Add("size", &BoxCollider::size_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::BoxCollider);
