#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Vector2.h"

// A pair of 2D limits, held by the on-screen joystick.
struct Boundary {
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("min", &Boundary::min);
    fields.Add("max", &Boundary::max);
  }

  engine::Vector2 min;
  engine::Vector2 max;
};
