/*
 * Works out world poses from local ones and converts world values back when they are set. World
 * reads climb the parent chain recursively, so their cost grows with depth. The hierarchy belongs
 * to the game objects: lookups of parents and children go through them, while changes of parent or
 * sibling order go through the current runtime.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

// An axis with scale 0 yields 0 instead of infinity or NaN: (6, 4, 5) divided by (2, 0, 1) gives
// (3, 0, 5).
Vector3 Divide(const Vector3& v, const Vector3& scale) {
  auto safe = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  return Vector3(safe(v.x, scale.x), safe(v.y, scale.y), safe(v.z, scale.z));
}

}  // namespace

Vector3 Transform::position() const {
  const Transform* up = parent();
  return up == nullptr ? localPosition_ : up->TransformPoint(localPosition_);
}

void Transform::set_position(const Vector3& position) {
  const Transform* up = parent();
  localPosition_ = up == nullptr ? position : up->InverseTransformPoint(position);
}

Quaternion Transform::rotation() const {
  const Transform* up = parent();
  return up == nullptr ? localRotation_ : up->rotation() * localRotation_;
}

void Transform::set_rotation(const Quaternion& rotation) {
  const Transform* up = parent();
  // World rotation is parent times local, so the parent's inverse must stand on the left;
  // quaternion products do not commute.
  localRotation_ = up == nullptr ? rotation : Quaternion::Inverse(up->rotation()) * rotation;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated,
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up == nullptr ? localScale_ : Vector3::Scale(up->lossyScale(), localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  // Self turns the offset by the object's rotation but does not apply its scale.
  set_position(position() + (relativeTo == Space::Self ? rotation() * translation : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerAngles);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    localRotation_ = localRotation_ * turn;
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    localRotation_ = localRotation_ * Quaternion::AngleAxis(angle, axis);
  } else {
    set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 forward = worldPosition - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (forward.sqrMagnitude() == 0.0f) return;
  set_rotation(Quaternion::LookRotation(forward, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  // Scale, then rotation, then offset: with scale 2, no rotation and position 5, a point at 3
  // lands at 11.
  const Vector3 local = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
  const Transform* up = parent();
  return up == nullptr ? local : up->TransformPoint(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  const Transform* up = parent();
  const Vector3 inParent = up == nullptr ? point : up->InverseTransformPoint(point);
  // Undoes TransformPoint in reverse order, outermost parent first: 11 less 5 is 6, and 6 over 2
  // is 3.
  return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Transform* Transform::parent() const {
  GameObject* up = gameObject()->parent();
  return up != nullptr ? up->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // The world pose must be read before the move, because afterwards these calls would climb the
  // new parent chain.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Runtime::Current().SetParent(*gameObject(), parent != nullptr ? parent->gameObject() : nullptr);
  if (worldPositionStays) {
    set_position(worldPosition);
    set_rotation(worldRotation);
    const Transform* up = this->parent();
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
    localScale_ = up == nullptr ? worldScale : Divide(worldScale, up->lossyScale());
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent() != nullptr) t = t->parent();
  return const_cast<Transform*>(t);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children();
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
  return children[static_cast<size_t>(index)]->transform();
}

// Walks one name per round, so "arm/hand" finds child "arm", then its child "hand". The first
// sibling with a matching name is taken with no backtracking, and an empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : at->gameObject()->children()) {
      if (child->name() == name) {
        next = child->transform();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  GameObject* go = gameObject();
  const auto& siblings =
      go->parent() != nullptr ? go->parent()->children() : Runtime::SceneOf(*go)->roots;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == go) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  // Clamped to 0 because -1 is what SetAsLastSibling passes to ask for the end.
  Runtime::Current().SetParent(*go, go->parent(), std::max(0, index));
}

void Transform::SetAsLastSibling() {
  GameObject* go = gameObject();
  Runtime::Current().SetParent(*go, go->parent(), -1);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Takes child 0 each round because every detach shortens the list; world poses are carried over.
void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
