#pragma once

#include <cstdint>

#include "utility/math/DamperType.h"

namespace Brumel {

// Random whole numbers, a chance test, and easing curves for dampers and
// interpolation. p normally runs from 0 to 1.
class MathU final {
 public:
  MathU() = delete;

  // Uniform float over [min, max] rounded half to even, so the two ends come up
  // half as often as the numbers between them.
  static int32_t Random(int32_t min, int32_t max);
  static bool GotRandom(int32_t range, int32_t max);

  static float CalcMultiplyFactor(float value);
  static float EasyInFactor(float p);
  static float EasyOutFactor(float p);
  static float EasyInOutFactor(float p);
  static float SmootherInOutFactor(float p);
  static float HalfOutFactor(float p);

  // Rising from 0 to 1 along the curve of the type.
  static float LerpDamper(DamperType type, float p);
  // Falling from 1 to 0: 1 - LerpDamper.
  static float Damper(DamperType type, float p);
};

}  // namespace Brumel
