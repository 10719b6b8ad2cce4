/*
 * Offers ColorU::ColorToHex under a second name; alpha is dropped, so (255, 0, 128, 64) gives
 * "FF0080".
 */
#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "utility/ColorU.h"

namespace Brumel {

class ColorExtensions final {
 public:
  ColorExtensions() = delete;

  static std::string ToHex(engine::Color32 color) { return ColorU::ColorToHex(color); }
};

}  // namespace Brumel
