/*
 * Stores the screen's size, orientation and auto-rotation flags per runtime, and hands them back
 * as they were set. The values are independent: setting an orientation neither swaps width and
 * height nor looks at the flags.
 */
#include "platform/engine/input/Screen.h"

#include <algorithm>

#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

// These defaults are what the game reads until a setter is called.
struct ScreenState {
  int32_t width = 1280;
  int32_t height = 720;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool portrait = false;
  bool portraitUpsideDown = false;
  bool landscapeLeft = true;
  bool landscapeRight = true;
};

// Looked up on every call, so each access follows the runtime that is current at that moment.
ScreenState& State() {
  return Runtime::Current().Service<ScreenState>();
}

}  // namespace

int32_t Screen::width() {
  return State().width;
}
int32_t Screen::height() {
  return State().height;
}

void Screen::SetResolution(int32_t width, int32_t height) {
  ScreenState& state = State();
  // Each side is raised on its own: 0 by 600 is stored as 1 by 600.
  state.width = std::max(1, width);
  state.height = std::max(1, height);
}

ScreenOrientation Screen::orientation() {
  return State().orientation;
}
void Screen::set_orientation(ScreenOrientation orientation) {
  State().orientation = orientation;
}
bool Screen::autorotateToPortrait() {
  return State().portrait;
}
void Screen::set_autorotateToPortrait(bool allowed) {
  State().portrait = allowed;
}
bool Screen::autorotateToPortraitUpsideDown() {
  return State().portraitUpsideDown;
}
void Screen::set_autorotateToPortraitUpsideDown(bool allowed) {
  State().portraitUpsideDown = allowed;
}
bool Screen::autorotateToLandscapeLeft() {
  return State().landscapeLeft;
}
void Screen::set_autorotateToLandscapeLeft(bool allowed) {
  State().landscapeLeft = allowed;
}
bool Screen::autorotateToLandscapeRight() {
  return State().landscapeRight;
}
void Screen::set_autorotateToLandscapeRight(bool allowed) {
  State().landscapeRight = allowed;
}

}  // namespace engine
