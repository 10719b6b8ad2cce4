/*
 * Feeds simulated keys, mouse buttons, touches, axes and device state into the input layer and
 * reads back what game code would see. A simulated press can be read at once and still counts as
 * down through the whole next frame; stepping again clears the down and up marks, while the held
 * state lasts until a release. Touches age in the same way, from one phase to the next. Each test
 * gets its own runtime, so a key left pressed does not leak into another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::DeviceOrientation;
using engine::Input;
using engine::KeyCode;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Touch;
using engine::TouchPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a behaviour sees of the back key in each Update.
class BackKeyWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(BackKeyWatcher, engine::Behaviour)

 public:
  // Adds one entry per frame. The leading dash means no new press, so "- held" is a key held from
  // an earlier frame and "- up" is a release.
  void Update() override {
    seen.push_back(std::string(Input::GetKeyDown(KeyCode::Escape) ? "down" : "-") +
                   (Input::GetKey(KeyCode::Escape) ? " held" : "") +
                   (Input::GetKeyUp(KeyCode::Escape) ? " up" : ""));
  }
  std::vector<std::string> seen;
};

class InputTest : public testing_support::RuntimeFixture {};

TEST_F(InputTest, AKeyIsDownForTheWholeNextFrameAndHeldUntilReleased) {
  auto* watcher = engine::GameObject::Create("back")->AddComponent<BackKeyWatcher>();
  StepFrames(1);
  Input::SimulateKeyDown(KeyCode::Escape);
  // The press is visible before any frame runs, and reading it here does not use it up: the
  // watcher still sees it as down in the next Update.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  StepFrames(2);
  Input::SimulateKeyUp(KeyCode::Escape);
  StepFrames(2);
  // Five frames ran. The first saw nothing, the press came before the second and the release
  // before the fourth, so down and up each appear in exactly one entry.
  EXPECT_THAT(watcher->seen, ElementsAre("-", "down held", "- held", "- up", "-"));
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesIsBothDownAndUp) {
  Input::SimulateKeyDown(KeyCode::L);
  // Both events arrive before a frame runs, so the press and the release must be remembered apart
  // from the held state; looking at the held state alone would miss the tap.
  Input::SimulateKeyUp(KeyCode::L);
  StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::L));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::L));
  EXPECT_FALSE(Input::GetKey(KeyCode::L));
  StepFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::L));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::L));
}

TEST_F(InputTest, HoldingAKeyDownAgainIsNoNewPress) {
  Input::SimulateKeyDown(KeyCode::Space);
  StepFrames(2);
  // The first press is two frames old and no longer counts as down. Repeating it on a held key
  // must not bring that mark back.
  Input::SimulateKeyDown(KeyCode::Space);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Input::SimulateKeyUp(KeyCode::Space);
  // The key is already up, so this second release must neither count as another one nor lengthen
  // the first.
  Input::SimulateKeyUp(KeyCode::Space);
  StepFrames(2);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, MouseButtonsAreTheirOwnKeysAndThePositionStays) {
  Input::SimulateMouseButtonDown(1);
  Input::SetMousePosition({10.0f, 20.0f, 0.0f});
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  // Mouse button 1 and the key code Mouse1 share one state, so either call can be used to ask for
  // it.
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::SimulateMouseButtonUp(1);
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // The position is a state and not an event: it was set once and still reads 20 two frames later.
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 20.0f);
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesFrameByFrame) {
  Touch finger;
  finger.fingerId = 3;
  finger.position = {100.0f, 50.0f};
  finger.phase = TouchPhase::Began;
  Input::SimulateTouch(finger);
  StepFrames(1);
  // An assertion that stops the test, because the GetTouch(0) below throws when there is no touch.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  StepFrames(1);
  // Nothing was reported for this frame, so the runtime itself moves the touch on from Began to
  // Stationary.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  finger.phase = TouchPhase::Moved;
  finger.position = {110.0f, 50.0f};
  finger.deltaPosition = {10.0f, 0.0f};
  Input::SimulateTouch(finger);
  StepFrames(1);
  // The same fingerId updates the existing touch, so the count stays at 1. GetTouch takes an index
  // into the current touches, which is why 0 finds finger 3.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 10.0f);
  StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // The movement belongs to the one frame that reported it and falls back to zero afterwards.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 0.0f);

  finger.phase = TouchPhase::Ended;
  Input::SimulateTouch(finger);
  StepFrames(1);
  // An ended touch stays readable for one frame, so that game code can react to it, and is dropped
  // in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THAT(Input::touches(), IsEmpty());
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, NamedAxesAndButtonsAreInjected) {
  Input::SetAxis("Horizontal", -0.5f);
  Input::SimulateButtonDown("Fire1");
  StepFrames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
  // Vertical was not set, yet it is a known axis: it reads 0 and logs nothing, unlike the
  // undefined names in the next test.
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  StepFrames(1);
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Input::SimulateButtonUp("Fire1");
  StepFrames(1);
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(InputTest, AnUndefinedAxisOrButtonIsAnError) {
  // Unknown names give a neutral value, 0 or false, and log one error each instead of throwing.
  EXPECT_FLOAT_EQ(Input::GetAxis("Strafe"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Dodge"));
  EXPECT_THAT(Errors(),
              ElementsAre("Input Axis Strafe is not setup.", "Input Button Dodge is not setup."));
}

TEST_F(InputTest, DeviceOrientationIsInjected) {
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Unknown);
  Input::SetDeviceOrientation(DeviceOrientation::FaceUp);
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::FaceUp);
}

TEST_F(InputTest, TheScreenStartsAsALandscapePhoneAndTakesNewSettings) {
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(Screen::autorotateToLandscapeRight());
  EXPECT_FALSE(Screen::autorotateToPortrait());
  EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());

  Screen::SetResolution(1920, 1080);
  Screen::set_orientation(ScreenOrientation::Portrait);
  Screen::set_autorotateToPortrait(true);
  // Turning the screen to portrait does not swap the sizes; the width stays as it was set.
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_TRUE(Screen::autorotateToPortrait());
  // Each side is raised to at least 1, so neither 0 nor -5 gets through as a size.
  Screen::SetResolution(0, -5);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
}

TEST_F(InputTest, EachRuntimeStartsWithFreshInputAndScreen) {
  // The fixture made a new runtime for this test; nothing of the others remains.
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Screen::width(), 1280);
}

}  // namespace
}  // namespace engine_test
