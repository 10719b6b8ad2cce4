/*
 * Checks a manager that reports orientation changes: at the end of its first frame it reports the
 * screen's orientation, then it polls the device at intervals of scaled game time. The usual path
 * is to switch it on, subscribe before a frame has run, step past the first report, turn the
 * simulated device and step past a poll. A static switch makes the manager on demand and later
 * hides it, and listeners hear of a turn only if its group is being detected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/orientation/LinkOrientationComponents.h"
#include "utility/orientation/OrientationManager.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using Brumel::OrientationManager;
using engine::DeviceOrientation;
using engine::GameObject;
using engine::Input;
using engine::Screen;
using engine::ScreenOrientation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Seconds per frame. A poll comes between 20 and 22 frames after the first report, so 25 frames
// are enough to see one.
constexpr double kFrame = 0.02;

class Orientation : public testing_support::RuntimeFixture {
 protected:
  // Turns the manager on and listens from its first frame on.
  OrientationManager* Start() {
    OrientationManager::set_enabled(true);
    OrientationManager* manager = OrientationManager::instance();
    // Subscribing straight after switching on is early enough, because the first report waits for
    // the end of a frame.
    manager->onOrientationChange().Add([this](DeviceOrientation o) { reported.push_back(o); });
    return manager;
  }

  std::vector<DeviceOrientation> reported;
};

TEST_F(Orientation, SwitchingOffWithNoInstanceMakesNothing) {
  // Counted beforehand to show that neither asking for the state nor switching off creates the
  // manager as a side effect.
  const size_t objects = runtime().objects().size();
  EXPECT_FALSE(OrientationManager::enabled());
  OrientationManager::set_enabled(false);
  EXPECT_FALSE(OrientationManager::hasInstance());
  EXPECT_EQ(runtime().objects().size(), objects);
}

TEST_F(Orientation, SwitchingOnMakesOneObjectThatSurvivesLoadsAndSwitchesOffByHiding) {
  engine::SceneManager::RegisterScene("next", [] {});
  OrientationManager::set_enabled(true);
  // Switching on twice must still leave one manager.
  OrientationManager::set_enabled(true);
  EXPECT_TRUE(OrientationManager::enabled());
  GameObject* go = GameObject::Find("_OrientationManager");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<OrientationManager>(), OrientationManager::instance());
  // A single-mode load destroys ordinary objects of the old scene, so the manager has to be marked
  // to survive it.
  runtime().LoadSceneNow("next", engine::LoadSceneMode::Single);
  ASSERT_TRUE(OrientationManager::hasInstance());
  OrientationManager::set_enabled(false);
  EXPECT_FALSE(OrientationManager::enabled());
  EXPECT_TRUE(OrientationManager::hasInstance());
  EXPECT_FALSE(OrientationManager::instance()->gameObject()->activeSelf());
}

TEST_F(Orientation, DetectionFollowsTheScreensAutoRotationAndLeavesFaceAsSet) {
  Screen::set_autorotateToLandscapeLeft(false);
  Screen::set_autorotateToLandscapeRight(false);
  Screen::set_autorotateToPortraitUpsideDown(true);
  GameObject* go = GameObject::Create("Manager");
  // While the object is inactive the component's start-up waits, so Setup's values are in place
  // when SetActive(true) runs it. Portrait is then turned on by the upside-down flag despite the
  // false given here, landscape is turned off because both its flags are off, and face keeps its
  // true.
  go->SetActive(false);
  auto* manager = go->AddComponent<OrientationManager>();
  manager->Setup(false, true, true);
  go->SetActive(true);
  EXPECT_TRUE(manager->detectPortrait());
  EXPECT_FALSE(manager->detectLandscape());
  EXPECT_TRUE(manager->detectFace());
}

TEST_F(Orientation, ReportsTheScreenAtTheFirstFrameEndThenPollsTheDevice) {
  DebugU::set_enabled(true);
  ClearLog();
  Start();
  EXPECT_THAT(reported, IsEmpty());
  StepFrames(1, kFrame);
  EXPECT_THAT(reported, ElementsAre(DeviceOrientation::LandscapeLeft));
  EXPECT_THAT(Logged(), ElementsAre("[OrientationManager] Orientation changed to LandscapeLeft;"));

  Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  StepFrames(20, kFrame);  // 0.40 s: not yet polled
  EXPECT_EQ(reported.size(), 1u);
  // That makes 22 frames, or 0.44 s, since the first report: the poll falls after 0.40 s and by
  // 0.44 s.
  StepFrames(2, kFrame);
  EXPECT_THAT(reported,
              ElementsAre(DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight));
}

TEST_F(Orientation, EditorColoursTheClassNameAndTheSwitchOffSilencesTheLog) {
  engine::Application::set_isEditor(true);
  Start();
  StepFrames(1, kFrame);
  EXPECT_THAT(Logged(), ElementsAre("[<color=#80C74F>OrientationManager</color>] Orientation "
                                    "changed to LandscapeLeft;"));
  // DebugU is not switched on in this test, so the line above was logged because of the editor
  // flag. With the flag off, listeners still get the next report but the log stays empty.
  engine::Application::set_isEditor(false);
  ClearLog();
  Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  StepFrames(25, kFrame);
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_THAT(Logged(), IsEmpty());
}

struct Turn {
  DeviceOrientation device;
  bool reported;
};

// One row of the table. The label becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct TurnCase {
  const char* label;
  bool detectFace;
  std::vector<Turn> turns;
};

class OrientationTurns : public Orientation, public ::testing::WithParamInterface<TurnCase> {};

// Each turn is held for one polling interval.
TEST_P(OrientationTurns, ReportOnlyChangesWithinDetectedGroups) {
  const TurnCase& turnCase = GetParam();
  // Set before the manager starts, because detection of portrait is taken from the screen's flags
  // at that point; face detection is set directly afterwards.
  Screen::set_autorotateToPortrait(true);
  OrientationManager* manager = Start();
  manager->set_detectFace(turnCase.detectFace);
  StepFrames(1, kFrame);
  // Drops the report of the screen itself, which leaves LandscapeLeft as the orientation the first
  // turn is compared with.
  reported.clear();
  std::vector<DeviceOrientation> expected;
  DeviceOrientation last = DeviceOrientation::LandscapeLeft;
  for (const Turn& turn : turnCase.turns) {
    Input::SetDeviceOrientation(turn.device);
    StepSeconds(0.42, kFrame);
    if (turn.reported) {
      expected.push_back(turn.device);
      last = turn.device;
    }
    // An unreported turn must leave the last orientation alone. After an ignored FaceUp it is
    // still LandscapeLeft, so turning back to LandscapeLeft is no change; with face detection on,
    // FaceUp is stored and the same turn back is reported.
    EXPECT_EQ(manager->lastOrientation(), last);
  }
  EXPECT_EQ(reported, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, OrientationTurns,
    ::testing::Values(TurnCase{"FlatIgnored",
                               false,
                               {{DeviceOrientation::FaceUp, false},
                                {DeviceOrientation::LandscapeLeft, false},
                                {DeviceOrientation::FaceDown, false},
                                {DeviceOrientation::Portrait, true}}},
                      TurnCase{"FlatDetected",
                               true,
                               {{DeviceOrientation::FaceUp, true},
                                {DeviceOrientation::FaceDown, true},
                                {DeviceOrientation::LandscapeLeft, true}}},
                      TurnCase{"UnknownNeverReported",
                               true,
                               {{DeviceOrientation::Unknown, false},
                                {DeviceOrientation::PortraitUpsideDown, true},
                                {DeviceOrientation::PortraitUpsideDown, false}}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.label); });

TEST_F(Orientation, PollingStandsStillWhileTheTimeScaleIsZero) {
  Start();
  StepFrames(1, kFrame);
  engine::Time::set_timeScale(0.0f);
  Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  // Two seconds of frames, several polling intervals long, but scaled time does not advance.
  StepFrames(100, kFrame);
  EXPECT_EQ(reported.size(), 1u);
  engine::Time::set_timeScale(1.0f);
  StepFrames(25, kFrame);
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(Orientation, EnablingAgainReportsTheScreenAgainAndDisablingStopsThePolling) {
  OrientationManager* manager = Start();
  StepFrames(1, kFrame);
  // The switch is static, so calling it through the pointer hides the whole object exactly as the
  // class-level call does.
  manager->set_enabled(false);
  Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  StepFrames(50, kFrame);
  EXPECT_EQ(reported.size(), 1u);
  manager->set_enabled(true);
  // Switching on starts afresh: the screen's orientation is reported again although it equals the
  // last one, and the device's turn follows at the next poll.
  StepFrames(1, kFrame);
  EXPECT_THAT(reported,
              ElementsAre(DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeLeft));
  StepFrames(25, kFrame);
  EXPECT_EQ(reported.back(), DeviceOrientation::LandscapeRight);
}

TEST_F(Orientation, ScreenAutoRotationReportsNothingAtFirst) {
  // AutoRotation names no particular orientation, so there is nothing to report at the first
  // frame.
  Screen::set_orientation(ScreenOrientation::AutoRotation);
  Start();
  StepFrames(1, kFrame);
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Orientation, ASecondManagerGoesWithoutReporting) {
  Start();
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<OrientationManager>()->onOrientationChange().Add(
      [this](DeviceOrientation o) { reported.push_back(o); });
  // The extra manager lives until the frame runs and then goes together with its object. One
  // report in the shared list shows that its own listener was not called.
  StepFrames(1, kFrame);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_THAT(reported, ElementsAre(DeviceOrientation::LandscapeLeft));
}

TEST(OrientationRegistry, ContentFilesCanNameTheManager) {
  Brumel::LinkOrientationComponents();
  EXPECT_NE(engine::ComponentRegistry::Find("OrientationManager"), nullptr);
}

}  // namespace
}  // namespace utility_test
