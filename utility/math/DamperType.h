/*
 * Numbers the easing curves that MathU's Curve switches over.
 */
#pragma once

#include <cstdint>

namespace Brumel {

enum class DamperType : int32_t {
  Linear = 0,
  EasyIn = 1,
  EasyOut = 2,
  EasyInOut = 3,
  SmootherInOut = 4,
  HalfOut = 5,
};

}  // namespace Brumel
