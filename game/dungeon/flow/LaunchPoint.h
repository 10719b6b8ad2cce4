#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

// The pose an enemy's projectile is launched from.
struct LaunchPoint {
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("pos", &LaunchPoint::pos);
    fields.Add("rot", &LaunchPoint::rot);
  }

  engine::Vector3 pos;
  engine::Quaternion rot;
};
