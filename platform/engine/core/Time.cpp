/*
 * Gives the game access to the current runtime's time state. Nothing is cached here, so a change
 * of runtime shows at the next call. Running times are held as doubles and narrowed to float on
 * return.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

Runtime::TimeState& State() {
  return Runtime::Current().time();
}

}  // namespace

// Inside a physics step the game reads the step's own delta and time.
float Time::deltaTime() {
  const auto& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
float Time::time() {
  const auto& t = State();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() {
  return static_cast<float>(State().unscaledTime);
}
float Time::timeSinceLevelLoad() {
  return static_cast<float>(State().time - State().sceneStartTime);
}
float Time::realtimeSinceStartup() {
  // Reads the clock itself, not the frame's stored times, so two calls in one frame may differ.
  return static_cast<float>(Runtime::Current().clock().Seconds());
}
float Time::fixedDeltaTime() {
  return State().fixedDeltaTime;
}
void Time::set_fixedDeltaTime(float seconds) {
  // Zero or a negative value is ignored and the previous step length stays.
  if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::fixedTime() {
  return static_cast<float>(State().fixedTime);
}
float Time::maximumDeltaTime() {
  return State().maximumDeltaTime;
}
void Time::set_maximumDeltaTime(float seconds) {
  if (seconds > 0.0f) State().maximumDeltaTime = seconds;
}
float Time::timeScale() {
  return State().timeScale;
}
void Time::set_timeScale(float scale) {
  // Unlike the setters above, a negative value is not ignored but becomes 0.
  State().timeScale = scale < 0.0f ? 0.0f : scale;
}
int32_t Time::frameCount() {
  return static_cast<int32_t>(State().frameCount);
}
bool Time::inFixedTimeStep() {
  return State().inFixedStep;
}

}  // namespace engine
