#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned box: its centre and its half size on each axis.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size, as the box's edges.
  constexpr Bounds(const Vector3& center_, const Vector3& size)
      : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  void set_size(const Vector3& s) { extents = s * 0.5f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void set_min(const Vector3& value) { SetMinMax(value, max()); }
  void set_max(const Vector3& value) { SetMinMax(min(), value); }
  void SetMinMax(const Vector3& minimum, const Vector3& maximum) {
    extents = (maximum - minimum) * 0.5f;
    center = minimum + extents;
  }

  // Grows the box to take in the point.
  void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  void Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the half size) by amount on every axis.
  void Expand(float amount) {
    const float half = amount * 0.5f;
    extents += Vector3{half, half, half};
  }
  void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  // Closed: points on the faces are inside.
  bool Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
  }
  // Whether the two boxes meet, touching faces included.
  bool Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }
  // The point of the box nearest to point (point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
  }
  // The squared distance from point to the box, 0 inside.
  float SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
  }

  // Approximate, through the vectors' equality.
  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace engine
