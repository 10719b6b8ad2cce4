/*
 * Provides a two-float value type with its arithmetic, interpolation and comparison inline;
 * operations that need more steps are defined in the .cpp. Members such as Set and Normalize
 * change the vector in place, while the static functions and binary operators return a fresh
 * value. Normalising and == use the same small tolerance to decide when a vector counts as zero.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <limits>
#include <stdexcept>

#include "platform/engine/math/Mathf.h"

namespace engine {

// A 2D vector of floats.
struct Vector2 {
  // Used as a length by Normalize, and squared to 1e-10 by ==, which works on squared distances.
  static constexpr float kEpsilon = 1e-5f;
  // Angle compares this with the product of the two lengths: two vectors of length 1e-8 give
  // 1e-16, which counts as having no direction.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  // Suits the start of a running Min, as any finite component replaces it.
  static constexpr Vector2 positiveInfinity() {
    return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  }
  static constexpr Vector2 negativeInfinity() {
    return {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  }

  // Returns a reference, so v[0] = 3 writes x; an index other than 0 or 1 throws.
  float& operator[](int index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        throw std::out_of_range("Invalid Vector2 index!");
    }
  }
  // The cast lets the const form reuse the switch above; the reference it yields is only read,
  // never written.
  float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  // Skips the square root, so it must be compared with a squared limit: (3, 4) gives 25 against a
  // magnitude of 5.
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // The unit vector of the same direction, or zero for a (nearly) zero vector.
  Vector2 normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
  }
  // Dividing by a tiny length would magnify rounding noise, so lengths up to kEpsilon become zero.
  // A NaN length fails the comparison too and ends as zero as well.
  void Normalize() {
    const float mag = magnitude();
    if (mag > kEpsilon) {
      x /= mag;
      y /= mag;
    } else {
      x = y = 0.0f;
    }
  }
  void Scale(const Vector2& s) {
    x *= s.x;
    y *= s.y;
  }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
  }
  static float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // A t outside 0..1 extrapolates: from 2 to 6, t = 1.5 gives 8, where Lerp would stop at 6.
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // The vector turned a quarter turn anticlockwise: (-y, x).
  static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  // The unsigned angle between the two in degrees, 0..180; 0 when either is zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // As Angle, positive when `to` lies anticlockwise of `from`.
  static float SignedAngle(const Vector2& from, const Vector2& to);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
  return {-v.x, -v.y};
}
// Works component by component like Scale and is not a dot product: (2, 3) * (4, 5) is (8, 15).
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
  return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
  return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(const Vector2& v, float d) {
  return {v.x * d, v.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& v) {
  return {v.x * d, v.y * d};
}
constexpr Vector2 operator/(const Vector2& v, float d) {
  return {v.x / d, v.y / d};
}
inline Vector2& operator+=(Vector2& a, const Vector2& b) {
  return a = a + b;
}
inline Vector2& operator-=(Vector2& a, const Vector2& b) {
  return a = a - b;
}
inline Vector2& operator*=(Vector2& v, float d) {
  return v = v * d;
}
inline Vector2& operator/=(Vector2& v, float d) {
  return v = v / d;
}

// Approximate: equal when the difference is shorter than 1e-5.
inline bool operator==(const Vector2& a, const Vector2& b) {
  // Being a tolerance test, this is not transitive: a == b and b == c do not imply a == c. A NaN
  // component makes the result false, even for a vector and itself.
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
inline bool operator!=(const Vector2& a, const Vector2& b) {
  return !(a == b);
}

// "(x, y)" with two decimals, for logs and test output.
std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace engine
