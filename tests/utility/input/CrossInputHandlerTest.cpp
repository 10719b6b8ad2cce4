/*
 * Drives simulated buttons, axes and the mouse frame by frame and checks which events the input
 * handler raises and in what order. A test subscribes to one or more of the handler's records,
 * changes the input and then steps frames, because the handler reads input as frames run. The
 * expected timings rest on frames of a sixtieth of a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/input/CrossInputHandler.h"

namespace utility_test {
namespace {

using Brumel::CrossInputHandler;
using engine::GameObject;
using engine::Input;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CrossInputHandlerTest : public testing_support::RuntimeFixture {
 protected:
  CrossInputHandlerTest() {
    handler_ = GameObject::Create("input")->AddComponent<CrossInputHandler>();
    // Past the double-tap delay: the last single press counts as made at time 0.
    StepFrames(30);
  }

  // Records every event of one record, by name.
  void Record(CrossInputHandler::InputActions& actions) {
    actions.onPress.Add([this] { calls_.push_back("press"); });
    actions.onDoubleTap.Add([this] { calls_.push_back("double"); });
    actions.onRelease.Add([this] { calls_.push_back("release"); });
    actions.OnTap.Add([this] { calls_.push_back("tap"); });
    actions.OnHold.Add([this] { calls_.push_back("hold"); });
    actions.onAxis.Add([this](float v) { calls_.push_back("axis " + std::to_string(v)); });
  }

  // Holds the button for the given number of frames, then steps one more so that the release is
  // noticed. A press of n frames therefore raises n hold events and takes n + 1 frames in all.
  void Press(std::string_view button, int frames) {
    Input::SimulateButtonDown(button);
    StepFrames(frames);
    Input::SimulateButtonUp(button);
    StepFrames(1);
  }

  CrossInputHandler* handler_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(CrossInputHandlerTest, ShortPressIsATapAndALongOneIsNot) {
  Record(handler_->m_jump);
  Press("Jump", 1);
  // Press and the first hold fall in the same frame, and on letting go the tap is raised before
  // the release.
  EXPECT_THAT(calls_, ElementsAre("press", "hold", "tap", "release"));
  EXPECT_FALSE(handler_->m_jump.pressed);
  EXPECT_FLOAT_EQ(handler_->m_jump.tapDuration, 0.0f);

  calls_.clear();
  // Lets the double-tap delay run out, so that the next press counts as a first one and no double
  // appears in the list.
  StepFrames(30);
  Press("Jump", 4);  // about 0.067 s
  EXPECT_THAT(calls_, ElementsAre("press", "hold", "hold", "hold", "hold", "release"));
}

TEST_F(CrossInputHandlerTest, SecondPressWithinTheDelayIsADoubleTapAndTheThirdStartsOver) {
  Record(handler_->m_fire1);
  // Drops holds, taps and releases, leaving the events that tell single presses from double ones.
  auto presses = [&] {
    std::vector<std::string> presses;
    for (const std::string& call : calls_) {
      if (call == "press" || call == "double") presses.push_back(call);
    }
    return presses;
  };
  Press("Fire1", 1);
  StepFrames(7);  // the next press comes 0.15 s after this one
  Press("Fire1", 1);
  StepFrames(7);
  Press("Fire1", 1);
  // A double tap raises press as well as double. The third press also comes 0.15 s after the one
  // before it, yet counts as a first press: a completed pair is not reused for another.
  EXPECT_THAT(presses(), ElementsAre("press", "press", "double", "press"));
  EXPECT_GT(handler_->m_fire1.tapTime, 0.0f);
}

TEST_F(CrossInputHandlerTest, AxesCountFromTheThresholdAndButtonsNeverRaiseAxisEvents) {
  Record(handler_->m_axis_hor);
  Record(handler_->m_submit);
  // 0.05 lies below the threshold and 0.1 reaches it. The size is compared without its sign, while
  // the axis event carries the signed value.
  Input::SetAxis("Horizontal", 0.05f);
  StepFrames(1);
  EXPECT_THAT(calls_, IsEmpty());
  Input::SetAxis("Horizontal", -0.1f);
  StepFrames(1);
  EXPECT_THAT(calls_, ElementsAre("press", "hold", "axis " + std::to_string(-0.1f)));
  Input::SetAxis("Horizontal", 0.0f);
  StepFrames(1);
  EXPECT_EQ(calls_.back(), "release");

  calls_.clear();
  Input::SimulateButtonDown("Submit");
  StepFrames(2);
  EXPECT_THAT(calls_, ElementsAre("press", "hold", "hold"));
}

TEST_F(CrossInputHandlerTest, AtTimeScaleZeroEveryReleaseIsATapAndEverySecondPressADouble) {
  Record(handler_->m_cancel);
  engine::Time::set_timeScale(0.0f);
  StepFrames(1);
  // Ten frames would be about 0.17 s, too long for a tap at normal speed, since four frames
  // already are. With the clock stopped, both the hold and the gap between presses measure zero.
  Press("Cancel", 10);
  Press("Cancel", 10);
  EXPECT_THAT(calls_, testing::Contains("double"));
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "tap"), 2);
}

TEST_F(CrossInputHandlerTest, MouseReportsMovementEveryFrameAndButtonsInOrder) {
  std::vector<std::string> mouse;
  handler_->m_mouse.onMouseAxis.Add([&](float x, float y) {
    mouse.push_back("axis " + std::to_string(x) + " " + std::to_string(y));
  });
  handler_->m_mouse.onPress.Add([&](int32_t b) { mouse.push_back("down " + std::to_string(b)); });
  handler_->m_mouse.onRelease.Add([&](int32_t b) { mouse.push_back("up " + std::to_string(b)); });

  Input::SetAxis("Mouse X", 2.0f);
  // Button 1 goes down first but is reported second: within a frame the movement comes first, then
  // the buttons by number.
  Input::SimulateMouseButtonDown(1);
  Input::SimulateMouseButtonDown(0);
  StepFrames(1);
  EXPECT_TRUE(handler_->m_mouse.leftMB);
  EXPECT_TRUE(handler_->m_mouse.rightMB);
  Input::SetAxis("Mouse X", 0.0f);
  Input::SimulateMouseButtonUp(1);
  Input::SimulateMouseButtonUp(0);
  // The first frame reports both releases; the second shows that an axis event is raised even when
  // nothing moved.
  StepFrames(2);
  EXPECT_FALSE(handler_->m_mouse.leftMB);
  EXPECT_FALSE(handler_->m_mouse.rightMB);
  const std::string still = "axis " + std::to_string(0.0f) + " " + std::to_string(0.0f);
  EXPECT_THAT(mouse, ElementsAre("axis " + std::to_string(2.0f) + " " + std::to_string(0.0f),
                                 "down 0", "down 1", still, "up 0", "up 1", still));
}

TEST_F(CrossInputHandlerTest, InstanceIsTheHandlerMadeLastElseOneFoundElseAWarning) {
  EXPECT_EQ(CrossInputHandler::instance(), handler_);
  // Destroyed at once, so handler_ points at nothing usable from here on and the new handler is
  // the one found.
  engine::Object::DestroyImmediate(handler_->gameObject());
  auto* other = GameObject::Create("other")->AddComponent<CrossInputHandler>();
  EXPECT_EQ(CrossInputHandler::instance(), other);
  engine::Object::DestroyImmediate(other->gameObject());
  ClearLog();

  // Without any handler the result is null in both modes; the debug switch decides just whether a
  // warning is logged.
  Brumel::DebugU::set_enabled(false);
  ClearLog();
  EXPECT_EQ(CrossInputHandler::instance(), nullptr);
  EXPECT_THAT(Warnings(), IsEmpty());
  Brumel::DebugU::set_enabled(true);
  ClearLog();
  EXPECT_EQ(CrossInputHandler::instance(), nullptr);
  EXPECT_THAT(Warnings(), ElementsAre("No CrossInputHandler instanse was found"));
}

}  // namespace
}  // namespace utility_test
