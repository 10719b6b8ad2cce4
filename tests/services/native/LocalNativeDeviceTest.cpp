/*
 * Checks that the local device takes its API level from a setting, and that shares and mails are
 * kept in lists instead of being sent.
 */
#include "platform/services/native/LocalNativeDevice.h"

#include <cstdlib>

#include "platform/engine/content/Settings.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using LocalNativeDeviceTest = testing_support::RuntimeFixture;

TEST_F(LocalNativeDeviceTest, TheApiLevelIsASettingAndABadOneFallsBack) {
  EXPECT_EQ(services::LocalNativeDevice().ApiLevel(), 30);
  ::setenv("DUNGEON_SETTING_NATIVE_API_LEVEL", "19", 1);
  // Each change of the environment is followed by a reset, so that the next read sees the new
  // value.
  engine::Settings::ResetForTests();
  EXPECT_EQ(services::LocalNativeDevice().ApiLevel(), 19);
  ::setenv("DUNGEON_SETTING_NATIVE_API_LEVEL", "nineteen", 1);
  engine::Settings::ResetForTests();
  // Text that is no number gives the default of 30 and one warning.
  EXPECT_EQ(services::LocalNativeDevice().ApiLevel(), 30);
  EXPECT_EQ(Warnings().size(), 1u);
  ::unsetenv("DUNGEON_SETTING_NATIVE_API_LEVEL");
  // The environment belongs to the whole process, so the setting is undone for later tests; a
  // failed EXPECT above does not skip this.
  engine::Settings::ResetForTests();
}

TEST_F(LocalNativeDeviceTest, NoInstallerAndTheShareSheetAndMailRecord) {
  services::LocalNativeDevice device;
  EXPECT_EQ(device.InstallerPackageName(), "");
  device.Share({"/data/shot.png", "image/*", "Look", "My run", "Open in..."});
  device.SendMail({"help@example.com", "Hello", "Text"});
  ASSERT_EQ(device.shared().size(), 1u);
  EXPECT_EQ(device.shared()[0].chooserTitle, "Open in...");
  ASSERT_EQ(device.mailed().size(), 1u);
  EXPECT_EQ(device.mailed()[0].to, "help@example.com");
}

}  // namespace
