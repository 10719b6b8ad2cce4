/*
 * Builds world-space capsules as a segment with a radius. The collider picks its axis and scales
 * its dimensions, then hands them to MakeCapsule, which also serves callers with their own axis.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Transform.h"

namespace engine {

void CapsuleCollider::set_radius(float radius) {
  radius_ = radius;
  Changed();
}

void CapsuleCollider::set_height(float height) {
  height_ = height;
  Changed();
}

void CapsuleCollider::set_direction(int32_t direction) {
  direction_ = direction;
  Changed();
}

// Expects a unit axis, as the segment's half length multiplies it. Radius 0.5 and height 2 give
// 0.5 each way from the centre; height 0.8 would give -0.1, is held at 0 and becomes a sphere.
PhysicsShape CapsuleCollider::MakeCapsule(const Vector3& center, const Vector3& axis, float radius,
                                          float height) {
  PhysicsShape shape;
  shape.kind = PhysicsShape::Kind::Capsule;
  shape.radius = Mathf::Abs(radius);
  const float halfSegment = Mathf::Max(Mathf::Abs(height) * 0.5f - shape.radius, 0.0f);
  shape.a = center - axis * halfSegment;
  shape.b = center + axis * halfSegment;
  if (halfSegment == 0.0f) shape.kind = PhysicsShape::Kind::Sphere;
  shape.ComputeBounds();
  return shape;
}

PhysicsShape CapsuleCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const Quaternion rotation = t->rotation();
  const Vector3 center = t->position() + rotation * Vector3::Scale(this->center(), scale);
  const float sx = Mathf::Abs(scale.x), sy = Mathf::Abs(scale.y), sz = Mathf::Abs(scale.z);
  // Length follows the scale along the axis, radius the larger of the other two. With direction 0,
  // radius 0.5, height 2 and scale (2, 1, 3), the radius is 1.5 and the height 4. Values other
  // than 0 and 2 mean y.
  switch (direction_) {
    case 0:
      return MakeCapsule(center, rotation * Vector3::right(), radius_ * Mathf::Max(sy, sz),
                         height_ * sx);
    case 2:
      return MakeCapsule(center, rotation * Vector3::forward(), radius_ * Mathf::Max(sx, sy),
                         height_ * sz);
    default:
      return MakeCapsule(center, rotation * Vector3::up(), radius_ * Mathf::Max(sx, sz),
                         height_ * sy);
  }
}

void CapsuleCollider::DeclareFields(FieldTable& fields) {
  fields.Add("radius", &CapsuleCollider::radius_);
  fields.Add("height", &CapsuleCollider::height_);
  fields.Add("direction", &CapsuleCollider::direction_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CapsuleCollider);
