/*
 * Checks that the settings behind Constants load without any captured log output, that an
 * environment variable can replace one of them, and that the run-time fields go back to their
 * defaults on a reset. The fixture resets the engine's statics before and after each test, so a
 * value assigned in one test does not reach the next.
 */
#include "game/core/Constants.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"

namespace {

class ConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Statics::ResetAll();
    engine::Debug::SetEcho(false);
    engine::Debug::StartCapture();
  }
  void TearDown() override {
    engine::Debug::StopCapture();
    engine::Debug::ClearCaptured();
    engine::Debug::SetEcho(true);
    ::unsetenv("DUNGEON_SETTING_OFFERWALL_ANDROID_SECRET_KEY");
    // The reset follows the removal of the variable, so settings loaded later cannot pick up the
    // test's value.
    engine::Statics::ResetAll();
  }
};

TEST_F(ConstantsTest, ShippedSettingsLoadCleanlyAndServeTheServiceConfiguration) {
  EXPECT_FALSE(Constants::OFFERWALL_ANDROID_SECRET_KEY().empty());
  EXPECT_FALSE(Constants::MULTIPLAYER_ANDROID_GAME_KEY().empty());
  EXPECT_NE(Constants::PROMO_URL().find("{0}"), std::string::npos);
  const auto appIds = Constants::AD_NETWORK_APP_IDS();
  EXPECT_FALSE(appIds.at("Android").empty());
  EXPECT_FALSE(appIds.at("IOS").empty());
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(ConstantsTest, ServiceSecretsFollowTheEnvironment) {
  ::setenv("DUNGEON_SETTING_OFFERWALL_ANDROID_SECRET_KEY", "from-environment", 1);
  // Drops whatever was loaded earlier, so the next read sees the variable.
  engine::Statics::ResetAll();
  EXPECT_EQ(Constants::OFFERWALL_ANDROID_SECRET_KEY(), "from-environment");
}

TEST_F(ConstantsTest, RunTimeFieldsStartFreshAfterAReset) {
  Constants::gameMode = Constants::GAME_MODE::SURVIVAL;
  Constants::tutorialItemEquiped = true;
  Constants::tutorialSkillEquiped = true;

  engine::Statics::ResetAll();

  EXPECT_EQ(Constants::gameMode, Constants::GAME_MODE::DUNGEON);
  EXPECT_FALSE(Constants::tutorialItemEquiped);
  EXPECT_FALSE(Constants::tutorialSkillEquiped);
}

}  // namespace
