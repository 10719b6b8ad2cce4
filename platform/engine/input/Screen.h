#pragma once

#include <cstdint>

namespace engine {

// How the game's picture is turned on the device. `AutoRotation` lets it follow
// the device within the auto-rotation flags.
enum class ScreenOrientation : int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  Landscape = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The screen, as the game reads it: a phone held in landscape (1280 x 720
// pixels, landscape left, turning between the two landscape sides) until a test
// or a front end says otherwise. Kept per runtime.
class Screen {
 public:
  static int32_t width();
  static int32_t height();
  // Sizes below 1 pixel are taken as 1, so that aspects never divide by zero.
  static void SetResolution(int32_t width, int32_t height);

  static ScreenOrientation orientation();
  static void set_orientation(ScreenOrientation orientation);
  static bool autorotateToPortrait();
  static void set_autorotateToPortrait(bool allowed);
  static bool autorotateToPortraitUpsideDown();
  static void set_autorotateToPortraitUpsideDown(bool allowed);
  static bool autorotateToLandscapeLeft();
  static void set_autorotateToLandscapeLeft(bool allowed);
  static bool autorotateToLandscapeRight();
  static void set_autorotateToLandscapeRight(bool allowed);
};

}  // namespace engine
