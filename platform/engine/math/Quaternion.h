#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z vector part, w scalar part).
//
// Conventions: left-handed, y up, z forward; a positive angle about an axis turns
// clockwise seen from the axis' tip (so 90 degrees about y takes forward to right).
// Euler angles are degrees and turn about z first, then x, then y.
struct Quaternion {
  static constexpr float kEpsilon = 1e-6f;

  // A default-made rotation is no turn rather than the degenerate zero quaternion.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  float& operator[](int index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      case 3:
        return w;
      default:
        throw std::out_of_range("Invalid Quaternion index!");
    }
  }
  float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // The Euler angles (degrees, each in [0, 360)) that Euler turns back into this
  // rotation. Pitch x comes out in [0, 90] or [270, 360); at a pitch of +-90 the
  // roll z is 0 and the whole turn about the vertical goes into y.
  Vector3 eulerAngles() const;
  void set_eulerAngles(const Vector3& angles) { *this = Euler(angles); }
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Angle in degrees and unit axis; no turn gives angle 0 about (1, 0, 0).
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
    *this = LookRotation(view, up);
  }
  void SetFromToRotation(const Vector3& from, const Vector3& to) {
    *this = FromToRotation(from, to);
  }

  // Turns z degrees about z, then x about x, then y about y: Euler(y) * Euler(x) * Euler(z).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
  // A turn of angle degrees about axis (normalised here); a zero axis gives no turn.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // The rotation whose forward is along `forward` and whose up lies as close to `up`
  // as it can. A zero forward gives no turn; a forward along `up` turns forward onto
  // it by the shortest arc.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  // The shortest-arc rotation taking the direction `from` onto `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The inverse of a unit quaternion (its conjugate).
  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  // The unit quaternion of q, or no turn when q is (nearly) zero.
  static Quaternion Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon * 8.0f || !(mag > 0.0f)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
  }
  // The angle in degrees (0..180) of the turn that takes a to b.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Spherical interpolation along the shorter arc; t is clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta; a negative delta turns away.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
};

// The turn b followed by the turn a (applied to a vector, b acts first).
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The vector v turned by the rotation q.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const float x2 = q.x * 2.0f;
  const float y2 = q.y * 2.0f;
  const float z2 = q.z * 2.0f;
  const float xx = q.x * x2;
  const float yy = q.y * y2;
  const float zz = q.z * z2;
  const float xy = q.x * y2;
  const float xz = q.x * z2;
  const float yz = q.y * z2;
  const float wx = q.w * x2;
  const float wy = q.w * y2;
  const float wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
  return a = a * b;
}

// Approximate: equal when the two are the same rotation within rounding (their dot
// product exceeds 1 - 1e-6). q and -q are the same turn but do not compare equal.
inline bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
  return !(a == b);
}

// "(x, y, z, w)" with five decimals, for logs and test output.
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace engine
