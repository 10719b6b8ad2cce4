/*
 * Tells which store installed the game, asking the device only on Android outside the editor.
 */
#include "game/services/analytics/AndroidNative.h"

#include "platform/engine/core/Application.h"
#include "platform/services/native/NativeDevice.h"

namespace Brumel::Native {

std::string AndroidNative::GetInstallerPackageName() {
  if (engine::Application::isEditor()) return "Editor";
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return "Unknown";
  std::string installer = services::NativeDevice::Current().InstallerPackageName();
  // An empty answer is replaced, so callers can report the text without checking for it.
  return installer.empty() ? "Unknown" : installer;
}

}  // namespace Brumel::Native
