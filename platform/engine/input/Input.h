#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// How the device is held, as its sensors report it.
enum class DeviceOrientation : int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// The frame's input, as the game polls it. Nothing reads a real device: tests and
// a front end inject keys, mouse buttons, touches, named axes and buttons through
// the Simulate/Set calls. What went down or up counts as "this frame" from the
// injection until the input phase of the frame after the next one starts, so an
// injection between two frames is seen for the whole of the next frame.
//
// Named axes and buttons are those of the default input settings ("Horizontal",
// "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel", "Mouse X",
// "Mouse Y", "Mouse ScrollWheel"); asking for another name is an error.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // 0 the left button, 1 the right, 2 the middle.
  static bool GetMouseButton(int32_t button);
  static bool GetMouseButtonDown(int32_t button);
  static bool GetMouseButtonUp(int32_t button);
  static Vector3 mousePosition();

  static int32_t touchCount();
  static const std::vector<Touch>& touches();
  // Throws std::out_of_range for an index past the touches of this frame.
  static Touch GetTouch(int32_t index);

  // Axes are not smoothed here: both give the injected value.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static bool GetButton(std::string_view buttonName);
  static bool GetButtonDown(std::string_view buttonName);
  static bool GetButtonUp(std::string_view buttonName);

  static DeviceOrientation deviceOrientation();

  // ---- injection (tests, a front end) ----
  static void SimulateKeyDown(KeyCode key);
  static void SimulateKeyUp(KeyCode key);
  static void SimulateMouseButtonDown(int32_t button);
  static void SimulateMouseButtonUp(int32_t button);
  static void SetMousePosition(const Vector3& position);
  // Adds the finger's touch or replaces the one it had. After the frame that saw
  // it, a began or moved touch turns stationary and an ended or cancelled one goes.
  static void SimulateTouch(const Touch& touch);
  static void SetAxis(std::string_view axisName, float value);
  static void SimulateButtonDown(std::string_view buttonName);
  static void SimulateButtonUp(std::string_view buttonName);
  static void SetDeviceOrientation(DeviceOrientation orientation);
};

}  // namespace engine
