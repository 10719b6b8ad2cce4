#pragma once

#include <cmath>
#include <iosfwd>
#include <limits>
#include <stdexcept>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// A 3D vector of floats. Left-handed: x right, y up, z forward.
struct Vector3 {
  static constexpr float kEpsilon = 1e-5f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Both ways implicit, as game code mixes the two freely: z is 0 going up and
  // dropped going down.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 positiveInfinity() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, inf};
  }
  static constexpr Vector3 negativeInfinity() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {-inf, -inf, -inf};
  }

  float& operator[](int index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        throw std::out_of_range("Invalid Vector3 index!");
    }
  }
  float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // The unit vector of the same direction, or zero for a (nearly) zero vector.
  Vector3 normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  void Scale(const Vector3& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
  }

  static Vector3 Normalize(const Vector3& v) {
    const float mag = v.magnitude();
    if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
    return zero();
  }
  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  static float Magnitude(const Vector3& v) { return v.magnitude(); }
  static float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
  static Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Steps towards target by at most maxDistanceDelta, never past it.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  // Spherical interpolation: the direction turns at a steady rate while the length
  // changes linearly. t is clamped to 0..1 by Slerp.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  // The unsigned angle between the two in degrees, 0..180; 0 when either is zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // As Angle, signed: positive when the turn from `from` to `to` has the sense of a
  // positive Quaternion::AngleAxis about `axis` (clockwise seen from the axis' tip).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
  return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float d) {
  return {v.x * d, v.y * d, v.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& v) {
  return {v.x * d, v.y * d, v.z * d};
}
constexpr Vector3 operator/(const Vector3& v, float d) {
  return {v.x / d, v.y / d, v.z / d};
}
// Without these, both sides would quietly narrow to Vector2 and lose z.
Vector3 operator*(const Vector3& a, const Vector3& b) = delete;
Vector3 operator/(const Vector3& a, const Vector3& b) = delete;
inline Vector3& operator+=(Vector3& a, const Vector3& b) {
  return a = a + b;
}
inline Vector3& operator-=(Vector3& a, const Vector3& b) {
  return a = a - b;
}
inline Vector3& operator*=(Vector3& v, float d) {
  return v = v * d;
}
inline Vector3& operator/=(Vector3& v, float d) {
  return v = v / d;
}

// Approximate: equal when the difference is shorter than 1e-5.
inline bool operator==(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
inline bool operator!=(const Vector3& a, const Vector3& b) {
  return !(a == b);
}

// "(x, y, z)" with two decimals, for logs and test output.
std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace engine
