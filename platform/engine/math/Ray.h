#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A half-line: where it starts and the unit direction it runs in.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // The direction is normalised, so that distances along the ray are in world units.
  Ray(const Vector3& origin_, const Vector3& direction_)
      : origin(origin_), direction(direction_.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
