#pragma once

#include <cstdint>

namespace Brumel {

// How a class log prefix is enclosed; any other value leaves the name bare.
enum class EnclosingType : int32_t {
  None = 0,
  Brackets = 1,
  Parentheses = 2,
  Braces = 3,
  AngleBrackets = 4,
};

}  // namespace Brumel
