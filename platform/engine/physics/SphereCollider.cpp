/*
 * Builds the sphere's world-space shape from its local centre and radius and the transform's
 * current pose, computed afresh on each call, and lets content files set the radius.
 */
#include "platform/engine/physics/SphereCollider.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Transform.h"

namespace engine {

void SphereCollider::set_radius(float radius) {
  radius_ = radius;
  Changed();
}

PhysicsShape SphereCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  PhysicsShape shape;
  shape.kind = PhysicsShape::Kind::Sphere;
  shape.a = t->position() + t->rotation() * Vector3::Scale(center(), scale);
  shape.b = shape.a;
  // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3, 2)
  // gives 1.5.
  shape.radius = Mathf::Abs(radius_) *
                 Mathf::Max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
  shape.ComputeBounds();
  return shape;
}

void SphereCollider::DeclareFields(FieldTable& fields) {
  fields.Add("radius", &SphereCollider::radius_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::SphereCollider);
