/*
 * Reduces lists to their smallest or largest value and does easing, wrapping and angle arithmetic.
 * The angle functions rest on Repeat, through the signed short turn that DeltaAngle derives from
 * it.
 */
#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

template <typename T, typename Pick>
T Fold(std::initializer_list<T> values, Pick pick) {
  if (values.size() == 0) return T{0};
  // Starting from the first element rather than 0 keeps Min of {3, 5} at 3.
  T result = *values.begin();
  for (T v : values) result = pick(result, v);
  return result;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
  return Fold(values, [](float a, float b) { return Min(a, b); });
}
float Mathf::Max(std::initializer_list<float> values) {
  return Fold(values, [](float a, float b) { return Max(a, b); });
}
int32_t Mathf::Min(std::initializer_list<int32_t> values) {
  return Fold(values, [](int32_t a, int32_t b) { return Min(a, b); });
}
int32_t Mathf::Max(std::initializer_list<int32_t> values) {
  return Fold(values, [](int32_t a, int32_t b) { return Max(a, b); });
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
  // The clamp catches the rounding of the product, which can land just outside.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down.
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference 340 becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  // The result is not wrapped: halfway from 350 to 10 is 360.
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Target itself is returned because current + delta can be a whole turn away, as 370 is for 350
  // to 10.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace engine
