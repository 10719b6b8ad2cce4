#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Float helpers as game code expects them. Everything computes in float, except
// the conversions to int, which saturate instead of invoking undefined behaviour.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal), as the tolerance floor of Approximately.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float f) { return std::fabs(f); }
  // Abs of INT32_MIN has no positive counterpart; it wraps back to INT32_MIN.
  static int32_t Abs(int32_t v) {
    return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
  }

  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static float Max(std::initializer_list<float> values);
  static int32_t Min(std::initializer_list<int32_t> values);
  static int32_t Max(std::initializer_list<int32_t> values);

  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float p) { return std::exp(p); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Nearest whole number; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
  // Worked out without the floating-point environment, so a changed rounding mode
  // cannot alter it.
  static float Round(float f) {
    if (f < 0.0f) return -Round(-f);  // symmetric, and keeps the subtraction below exact
    const float lower = std::floor(f);
    const float fraction = f - lower;  // exact for f >= 0
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
  }
  static int32_t FloorToInt(float f) { return ToInt(std::floor(f)); }
  static int32_t CeilToInt(float f) { return ToInt(std::ceil(f)); }
  static int32_t RoundToInt(float f) { return ToInt(Round(f)); }

  // A whole-valued float as int: values beyond the int range saturate and NaN gives
  // 0, where a plain cast would be undefined.
  static int32_t ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (whole <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
  }

  // When min > max, a value below min gives min and any other gives max.
  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
  static float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float SmoothStep(float from, float to, float t);

  // Steps towards target by at most maxDelta; a negative maxDelta steps away.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  // t wrapped into [0, length].
  static float Repeat(float t, float length);
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length);
  // The shortest signed turn from current to target in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Lerp of angles in degrees along the shortest way round (t clamped to 0..1).
  static float LerpAngle(float a, float b, float t);
  // MoveTowards for angles in degrees, the short way round.
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Equal within a relative tolerance of 1e-6, with a tiny absolute floor near zero.
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
};

}  // namespace engine
