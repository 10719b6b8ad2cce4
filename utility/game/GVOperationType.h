/*
 * Chooses how a counter's value, as left operand, is compared with a target.
 */
#pragma once

#include <cstdint>

namespace Brumel::Game {

enum class GVOperationType : int32_t {
  GreaterThan = 0,
  GreaterOrEqual = 1,
  LesserThan = 2,
  LesserOrEqual = 3,
  EqualsTo = 4,
};

}  // namespace Brumel::Game
