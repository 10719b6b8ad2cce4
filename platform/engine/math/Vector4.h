/*
 * Provides a four-float value type with inline arithmetic, interpolation and approximate
 * comparison. It converts implicitly to and from Vector2 and Vector3, so the operators here also
 * decide which mixed expressions compile. The fourth component is treated like the other three
 * throughout: it takes part in lengths, dot products, scaling and equality.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A 4D vector of floats.
struct Vector4 {
  // The shortest length that normalized still divides by, and the distance below which == holds.
  static constexpr float kEpsilon = 1e-5f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
      : x(x_), y(y_), z(z_), w(w_) {}
  // Implicit both ways as for Vector3: missing parts are 0, extra parts dropped.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  // A direct constructor is needed because C++ applies only one user-defined conversion
  // implicitly, so Vector2 to Vector3 to Vector4 would not chain.
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  // w is dropped, not divided by: (2, 4, 6, 2) becomes (2, 4, 6) and not (1, 2, 3).
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Indices 0 to 3 map to x, y, z and w, and the returned reference allows writing; other indices
  // throw.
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
        throw std::out_of_range("Invalid Vector4 index!");
    }
  }
  float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // A length up to kEpsilon gives zero instead of a division that would blow up rounding noise.
  // Normalize relies on this too, so both treat short vectors alike.
  Vector4 normalized() const {
    const float mag = magnitude();
    if (mag > kEpsilon) return {x / mag, y / mag, z / mag, w / mag};
    return zero();
  }
  void Normalize() { *this = normalized(); }

  static float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
  }
  static Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // t is used as it is, so values outside 0..1 run past a or b; Lerp clamps it first.
  static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float d) {
  return {v.x * d, v.y * d, v.z * d, v.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& v) {
  return v * d;
}
constexpr Vector4 operator/(const Vector4& v, float d) {
  return {v.x / d, v.y / d, v.z / d, v.w / d};
}
// Being exact matches, these make the product or quotient of two Vector4 an error, instead of
// leaving the choice to the implicit conversions to the smaller vectors. Scale gives the
// componentwise product.
Vector4 operator*(const Vector4& a, const Vector4& b) = delete;
Vector4 operator/(const Vector4& a, const Vector4& b) = delete;
inline Vector4& operator+=(Vector4& a, const Vector4& b) {
  return a = a + b;
}
inline Vector4& operator-=(Vector4& a, const Vector4& b) {
  return a = a - b;
}
inline Vector4& operator*=(Vector4& v, float d) {
  return v = v * d;
}
inline Vector4& operator/=(Vector4& v, float d) {
  return v = v / d;
}

// Approximate: equal when the difference is shorter than 1e-5.
inline bool operator==(const Vector4& a, const Vector4& b) {
  // Compares squares, 1e-10 against the squared length, which saves a square root. A NaN in any
  // component makes the vectors unequal.
  return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
inline bool operator!=(const Vector4& a, const Vector4& b) {
  return !(a == b);
}

}  // namespace engine
