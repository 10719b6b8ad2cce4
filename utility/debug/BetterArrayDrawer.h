#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/math/Color.h"
#include "utility/debug/FieldAttribute.h"

namespace Brumel {

// Draws an array's entries with a numbered label ("{0}." by default), optionally
// tinted, optionally with alternating backgrounds.
class BetterArrayDrawer final : public FieldAttribute {
 public:
  std::optional<engine::Color32> color;
  std::string customIndexFormat = "{0}.";
  bool intervaled = false;

  BetterArrayDrawer() = default;
  explicit BetterArrayDrawer(std::string format) : customIndexFormat(std::move(format)) {}
  BetterArrayDrawer(std::string format, uint8_t r, uint8_t g, uint8_t b)
      : BetterArrayDrawer(std::move(format), r, g, b, false) {}
  // A colour with a zero channel leaves the entries untinted.
  BetterArrayDrawer(std::string format, uint8_t r, uint8_t g, uint8_t b, bool intervaled)
      : customIndexFormat(std::move(format)), intervaled(intervaled) {
    if (r != 0 && g != 0 && b != 0) color = engine::Color32{r, g, b, 255};
  }
};

}  // namespace Brumel
