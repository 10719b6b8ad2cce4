#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

// The launch pose of an enemy's projectile.
struct LaunchPoint {
  engine::Vector3 pos;
  engine::Quaternion rot;
};
