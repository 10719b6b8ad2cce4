/*
 * Implements the Vector3 operations that take more than a line or two: stepping, spherical
 * interpolation, projection, reflection, angles and text output. ProjectOnPlane builds on Project
 * and SignedAngle on Angle, so a change to the near-zero handling of the inner function carries
 * over to the outer one.
 */
#include "platform/engine/math/Vector3.h"

#include <cstdio>
#include <ostream>

namespace engine {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
  const Vector3 d = target - current;
  const float sqDist = d.sqrMagnitude();
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
    return target;
  const float dist = std::sqrt(sqDist);
  return current + d / dist * maxDistanceDelta;
}

// Turns the direction and scales the length separately: from (1, 0, 0) to (0, 0, 3) at t = 0.5 the
// angle is 45 degrees and the length 2, giving about (1.41, 0, 1.41).
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  // Without a direction at one end there is nothing to turn.
  if (lengthA < kEpsilon || lengthB < kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  // The unit vector in the plane of the two, at right angles to dirA, towards dirB.
  Vector3 towards = dirB - dirA * dot;
  // The length of towards is the sine of the angle, so a tiny one means the directions are the
  // same or opposite.
  if (towards.sqrMagnitude() < kEpsilon * kEpsilon) {
    if (dot > 0.0f) return dirA * (lengthA + (lengthB - lengthA) * t);
    // Opposite directions: any plane through both will do; take one that is
    // well defined for dirA.
    towards = Cross(dirA, std::fabs(dirA.y) < 0.9f ? up() : right());
  }
  // cos and sin below give a unit vector only if towards is one. The fallback axis is chosen well
  // away from dirA, so its cross product is at least about 0.43 long.
  towards.Normalize();
  const float theta = std::acos(dot) * t;
  const Vector3 direction = dirA * std::cos(theta) + towards * std::sin(theta);
  return direction * (lengthA + (lengthB - lengthA) * t);
}

// onNormal need not be a unit vector, as dividing by its squared length cancels its size: (2, 3,
// 0) on (0, 2, 0) gives 6 / 4 = 1.5 and so (0, 3, 0).
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < std::numeric_limits<float>::epsilon()) return zero();
  return onNormal * (Dot(v, onNormal) / sqrMag);
}

// With a near-zero planeNormal Project gives zero, and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  const float factor = -2.0f * Dot(normal, direction);
  return normal * factor + direction;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

// axis only chooses the sign; the size is the full angle between the two vectors, not one measured
// around axis. From forward to right about up the cross product is (0, 1, 0), giving +90.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float unsignedAngle = Angle(from, to);
  return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                static_cast<double>(v.y), static_cast<double>(v.z));
  return out << text;
}

}  // namespace engine
