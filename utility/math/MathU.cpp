/*
 * Supplies rounded random numbers and easing curves. LerpDamper and Damper both get their value
 * from Curve, which maps a DamperType to its factor method; Damper then mirrors it. Nothing here
 * keeps state of its own.
 */
#include "utility/math/MathU.h"

#include <cmath>

#include "platform/engine/core/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

namespace Brumel {

namespace {

constexpr float kPi = 3.1415927f;

float Clamp01(float value) {
  if (value < 0.0f) return 0.0f;
  if (value > 1.0f) return 1.0f;
  return value;
}

// Returns false, leaving `result` untouched, for a number outside the enum; a new DamperType needs
// its case here.
bool Curve(DamperType type, float p, float& result) {
  switch (type) {
    case DamperType::Linear:
      result = p;
      return true;
    case DamperType::EasyIn:
      result = MathU::EasyInFactor(p);
      return true;
    case DamperType::EasyOut:
      result = MathU::EasyOutFactor(p);
      return true;
    case DamperType::EasyInOut:
      result = MathU::EasyInOutFactor(p);
      return true;
    case DamperType::SmootherInOut:
      result = MathU::SmootherInOutFactor(p);
      return true;
    case DamperType::HalfOut:
      result = MathU::HalfOutFactor(p);
      return true;
  }
  return false;
}

}  // namespace

int32_t MathU::Random(int32_t min, int32_t max) {
  const float drawn = engine::Random::Range(static_cast<float>(min), static_cast<float>(max));
  return engine::Mathf::RoundToInt(drawn);
}

bool MathU::GotRandom(int32_t range, int32_t max) {
  // The draw can equal max, so success is certain only when range exceeds max.
  return Random(0, max) < range;
}

float MathU::CalcMultiplyFactor(float value) {
  return 1.0f - Clamp01(value);
}

float MathU::EasyInFactor(float p) {
  return 1.0f - std::cos(p * kPi / 2.0f);
}

float MathU::EasyOutFactor(float p) {
  return std::sin(p * kPi / 2.0f);
}

float MathU::EasyInOutFactor(float p) {
  // Does not clamp: p = 0.25 gives 0.15625, but p = 2 gives -4.
  return p * p * (3.0f - 2.0f * p);
}

float MathU::SmootherInOutFactor(float p) {
  return p * p * p * (10.0f + (6.0f * p - 15.0f) * p);
}

float MathU::HalfOutFactor(float p) {
  // Stays 0 up to p = 0.5, then climbs linearly: 0.75 gives 0.5.
  return Clamp01(2.0f * p - 1.0f);
}

float MathU::LerpDamper(DamperType type, float p) {
  float result = p;
  if (!Curve(type, p, result)) {
    engine::Debug::LogWarning("LerpDamper: unhandled case");
    return p;
  }
  return result;
}

float MathU::Damper(DamperType type, float p) {
  float result = p;
  if (!Curve(type, p, result)) {
    engine::Debug::LogWarning("Damper: unhandled case");
    // The fallback is the falling linear curve, matching LerpDamper's fallback to p.
    return 1.0f - p;
  }
  return 1.0f - result;
}

}  // namespace Brumel
