#pragma once

#include "platform/engine/math/Vector3.h"

// One section of a weapon trail.
struct TronTrailSection {
  TronTrailSection() = default;
  // The direction stays zero.
  TronTrailSection(const engine::Vector3& p, float t) : point(p), time(t) {}

  engine::Vector3 point;
  engine::Vector3 upDir;
  float time = 0.0f;
};
