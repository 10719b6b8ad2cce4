/*
 * Checks sharing of screenshots, bytes and files through a local device that records each share
 * instead of opening a system dialog. Bytes are shared within the call, while a screenshot needs
 * some frames for its capture to reach the disk.
 */
#include "utility/native/AndroidNative.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Application.h"
#include "platform/services/native/LocalNativeDevice.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Brumel::Native::AndroidNative;

class AndroidNativeTest : public testing_support::RuntimeFixture {
 protected:
  AndroidNativeTest() {
    auto local = std::make_unique<services::LocalNativeDevice>();
    // Taken before the move, which leaves local empty; the installed device owns the object.
    device = local.get();
    services::NativeDevice::Install(std::move(local));
  }
  services::LocalNativeDevice* device = nullptr;
};

TEST_F(AndroidNativeTest, AScreenshotIsSharedOnceItsCaptureIsWritten) {
  // A bare literal would convert to bool sooner than to std::string, so the type is spelled out.
  AndroidNative::ShareScreenshot("subject", "body", std::string("shot.png"), false);
  EXPECT_TRUE(device->shared().empty());
  StepFrames(3);
  ASSERT_EQ(device->shared().size(), 1u);
  EXPECT_EQ(device->shared()[0].filePath, engine::Application::persistentDataPath() + "/shot.png");
  EXPECT_EQ(device->shared()[0].chooserTitle, "Open in...");
  EXPECT_TRUE(std::filesystem::exists(device->shared()[0].filePath));
}

TEST_F(AndroidNativeTest, BytesAreWrittenUnderTheirNameAndShared) {
  AndroidNative::ShareByteArray({1, 2, 3}, "subject", "body", false, true);
  ASSERT_EQ(device->shared().size(), 1u);
  EXPECT_EQ(device->shared()[0].filePath,
            engine::Application::persistentDataPath() + "/screenshot.png.png");
  EXPECT_TRUE(device->shared()[0].chooserTitle.empty());
}

TEST_F(AndroidNativeTest, NamesThatLeaveTheFolderAndEmptyTextsShareNothing) {
  for (const std::string name : {"../x", "a/b", "..", ""}) {
    AndroidNative::ShareByteArray({1}, "s", "b", name, true);
    AndroidNative::ShareScreenshot("s", "b", name, true);
  }
  AndroidNative::ShareByteArray({1}, "", "b", false, true);
  // Gives a wrongly accepted screenshot time to be shared; without these frames the empty list
  // would prove nothing about it.
  StepFrames(3);
  EXPECT_TRUE(device->shared().empty());
  EXPECT_THROW(AndroidNative::ShareFile(engine::Application::persistentDataPath() + "/none.png",
                                        "s", "b", true),
               std::runtime_error);
}

}  // namespace
