#pragma once

#include <cstdint>

#include "platform/engine/math/Color.h"

namespace Brumel {

// Where a text sits in its rectangle.
enum class TextAnchor : int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// How the immediate-mode interface would draw a text. The runtime draws
// nothing, so this only holds what a front end needs.
struct TextStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  engine::Color textColor = engine::Color::black();
  int32_t fontSize = 0;
};

}  // namespace Brumel
