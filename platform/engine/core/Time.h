#pragma once

#include <cstdint>

namespace engine {

// The frame's clock, as the game reads it. Scaled time stands still at a time
// scale of 0; real time never does.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeSinceLevelLoad();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void set_fixedDeltaTime(float seconds);
  static float fixedTime();
  static float maximumDeltaTime();
  static void set_maximumDeltaTime(float seconds);
  static float timeScale();
  static void set_timeScale(float scale);
  static int32_t frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
