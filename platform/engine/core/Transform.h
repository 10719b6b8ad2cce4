#pragma once

#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// An object's pose in its parent's frame, and its place among its siblings.
// World values are worked out from the parents on every read, so they are never stale.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform, Component)

 public:
  Transform() { AddKind(RuntimeKind::Transform); }

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(const Vector3& position) { localPosition_ = position; }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(const Quaternion& rotation) { localRotation_ = rotation; }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(const Vector3& scale) { localScale_ = scale; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(const Vector3& angles) { localRotation_ = Quaternion::Euler(angles); }

  Vector3 position() const;
  void set_position(const Vector3& position);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(const Vector3& angles) { set_rotation(Quaternion::Euler(angles)); }
  // The product of the scales up the hierarchy (rotated scale is not modelled).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void set_forward(const Vector3& forward) { set_rotation(Quaternion::LookRotation(forward)); }

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
  }

  Transform* parent() const;
  // Keeps the world pose unless told otherwise.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* parent) { SetParent(parent, true); }
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or by a path of names separated by "/"; inactive children too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  void DetachChildren();

  void CopyLocalPose(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
  }

 private:
  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
