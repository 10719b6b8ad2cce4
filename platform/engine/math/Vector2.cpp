/*
 * Holds the longer Vector2 operations and the text output, with the short arithmetic left inline
 * in the header. The vector functions leave their inputs unchanged, and SignedAngle takes its size
 * from Angle.
 */
#include "platform/engine/math/Vector2.h"

#include <cstdio>
#include <ostream>

namespace engine {

// From (0, 0) towards (3, 4) with a step of 2 the distance is 5, giving (1.2, 1.6). A negative
// step moves away from target.
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float sqDist = dx * dx + dy * dy;
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
    return target;
  const float dist = std::sqrt(sqDist);
  return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
}

// normal must have unit length: (1, -1) off (0, 1) gives a factor of 2 and the result (1, 1).
Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
  const float factor = -2.0f * Dot(normal, direction);
  return {factor * normal.x + direction.x, factor * normal.y + direction.y};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  const float mag = std::sqrt(sqr);
  return {v.x / mag * maxLength, v.y / mag * maxLength};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  const float unsignedAngle = Angle(from, to);
  const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return unsignedAngle * sign;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x),
                static_cast<double>(v.y));
  return out << text;
}

}  // namespace engine
