#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Screen.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/debug/FPSDisplay.h"
#include "utility/debug/LinkDebugComponents.h"

namespace utility_test {
namespace {

using Brumel::FPSDisplay;
using Brumel::TextAnchor;
using engine::GameObject;
using engine::Screen;

using FPSDisplayTest = testing_support::RuntimeFixture;

FPSDisplay::FPSDisplayObject* Display() {
  GameObject* go = GameObject::Find("_FPSDisplay");
  return go != nullptr ? go->GetComponent<FPSDisplay::FPSDisplayObject>() : nullptr;
}

TEST_F(FPSDisplayTest, ReadingOrSwitchingOffBeforeAnyShowMakesNoObject) {
  const size_t objects = runtime().objects().size();
  EXPECT_FALSE(FPSDisplay::enabled());
  FPSDisplay::set_enabled(false);
  EXPECT_FALSE(FPSDisplay::enabled());
  EXPECT_FLOAT_EQ(FPSDisplay::updateInterval(), 0.0f);
  FPSDisplay::set_updateInterval(1.0f);
  EXPECT_FLOAT_EQ(FPSDisplay::updateInterval(), 0.0f);
  EXPECT_EQ(runtime().objects().size(), objects);
}

TEST_F(FPSDisplayTest, HidingKeepsTheObjectAndShowingAgainKeepsTheLastInterval) {
  engine::SceneManager::RegisterScene("next", [] {});
  FPSDisplay::SetEnable(true, 0.5f);
  ASSERT_NE(Display(), nullptr);
  EXPECT_TRUE(FPSDisplay::enabled());
  EXPECT_TRUE(FPSDisplay::instance()->active());
  EXPECT_FLOAT_EQ(FPSDisplay::updateInterval(), 0.5f);

  runtime().LoadSceneNow("next", engine::LoadSceneMode::Single);
  ASSERT_NE(Display(), nullptr) << "survives scene loads";
  FPSDisplay::FPSDisplayObject* display = Display();

  FPSDisplay::set_enabled(false);
  EXPECT_FALSE(FPSDisplay::enabled());
  EXPECT_EQ(Display(), nullptr) << "hidden, so look-ups miss it";
  FPSDisplay::set_enabled(true);
  EXPECT_EQ(Display(), display) << "the same object again";
  EXPECT_FLOAT_EQ(FPSDisplay::updateInterval(), 0.5f);
}

TEST_F(FPSDisplayTest, TheTextStripRunsAlongTheBottomOfTheScreen) {
  Screen::SetResolution(2000, 1500);
  FPSDisplay::set_enabled(true);
  const FPSDisplay::FPSDisplayObject* display = Display();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->rect(), engine::Rect(0.0f, 1460.0f, 2000.0f, 40.0f));
  EXPECT_EQ(display->style().fontSize, 40);
  EXPECT_EQ(display->style().alignment, TextAnchor::MiddleRight);
  EXPECT_EQ(display->style().textColor, engine::Color::green());

  // Measured again when shown again, in whole pixels.
  Screen::SetResolution(1280, 720);
  FPSDisplay::set_enabled(true);
  EXPECT_EQ(display->rect(), engine::Rect(0.0f, 701.0f, 1280.0f, 19.0f));
}

TEST_F(FPSDisplayTest, SettlesAtTheSteadyFrameRate) {
  FPSDisplay::set_enabled(true);
  StepSeconds(10.0, 0.02);
  EXPECT_EQ(Display()->text(), "[fps: 50.00 ms:20.00]");
}

TEST_F(FPSDisplayTest, MeasuresRealTimeAndRefreshesOncePerInterval) {
  engine::Time::set_timeScale(0.0f);
  FPSDisplay::SetEnable(true, 0.21f);
  StepFrames(1, 0.1);
  // One tenth of the first frame's time is the first smoothed value.
  EXPECT_EQ(Display()->text(), "[fps: 100.00 ms:10.00]");
  StepFrames(2, 0.1);
  EXPECT_EQ(Display()->text(), "[fps: 100.00 ms:10.00]") << "0.21 s have not yet passed";
  StepFrames(1, 0.1);
  EXPECT_EQ(Display()->text(), "[fps: 29.08 ms:34.39]");
}

TEST_F(FPSDisplayTest, AnnouncesItselfAsAStaticController) {
  engine::Application::set_isEditor(true);
  FPSDisplay::enabled();
  EXPECT_THAT(Logged(), ::testing::ElementsAre("[<color=#A082FF>StaticInstance</color><<color=#"
                                               "FFCD22>FPSDisplay</color>>] Instantiated"));
}

TEST_F(FPSDisplayTest, ContentFilesCanNameTheDisplayBehaviour) {
  Brumel::LinkDebugComponents();
  EXPECT_NE(engine::ComponentRegistry::Find("FPSDisplayObject"), nullptr);
}

}  // namespace
}  // namespace utility_test
