#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace Brumel {

// Colours as six-digit hexadecimal text (red, green, blue; no alpha).
class ColorU final {
 public:
  ColorU() = delete;

  // Upper-case digits.
  static std::string ColorToHex(engine::Color32 color);
  // Characters 0-1, 2-3 and 4-5 as red, green and blue, alpha full. Throws
  // std::invalid_argument for a text shorter than six characters or a pair that
  // is not two hexadecimal digits (a leading '#' included).
  static engine::Color HexToColor(std::string_view hex);
};

}  // namespace Brumel
