/*
 * Sends custom events to the engine's analytics service and reports a new installation. Initialize
 * lets the first call through to StartupEvent, which checks a stored preference before it builds
 * the report and hands it to SendCustomEvent. Two flags work together: one in memory limits the
 * work to once per run, one in the preferences limits the report to once per installation.
 */
#include "utility/analytics/Analytics.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "utility/DebugU.h"
#include "utility/DictionaryExtensions.h"
#include "utility/native/AndroidNative.h"

namespace Brumel::Analytics {

namespace {

std::string PlatformName(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case engine::RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case engine::RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case engine::RuntimePlatform::Android:
      return "Android";
    case engine::RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case engine::RuntimePlatform::LinuxEditor:
      return "LinuxEditor";
    case engine::RuntimePlatform::WebGLPlayer:
      return "WebGLPlayer";
  }
  // A platform without a case above is reported by its enum number as text.
  return std::to_string(static_cast<int>(platform));
}

}  // namespace

// The reset clears only the in-memory flag, so Initialize can work again afterwards; the stored
// preference still holds back a second report.
const engine::StaticsRegistration Analytics::kReset{"Brumel::Analytics::Analytics",
                                                    [] { m_initizalized = false; }};

void Analytics::Initialize() {
  if (m_initizalized) {
    if (DebugU::enabled()) engine::Debug::LogWarning("Analytics is already initialized;");
    return;
  }
  m_initizalized = true;
  StartupEvent();
}

void Analytics::StartupEvent() {
  // A missing key reads as 0 and means not yet reported; any other value ends the call here.
  if (engine::PlayerPrefs::GetInt("newInstalation", 0) != 0) return;
  engine::PlayerPrefs::SetInt("newInstalation", 1);
  const Parameters parameters = {
      {"platform", PlatformName(engine::Application::platform())},
      {"bundleID", engine::Application::identifier()},
      {"marketPlace", Native::AndroidNative::GetInstallerPackageName()},
  };
  SendCustomEvent("newInstalation", &parameters);
}

void Analytics::SendCustomEvent(const std::string& name, const Parameters* parameters) {
  if (DebugU::enabled()) {
    engine::Debug::LogWarning(
        "AnalyticsController: SendEvent(" + name + ": " +
        (parameters ? DictionaryExtensions::ToStringFull(*parameters, false) : std::string()) +
        ")");
    return;
  }
  // Null parameters are sent as an empty map, so callers may leave them out.
  services::EngineAnalytics::Current().CustomEvent(name, parameters ? *parameters : Parameters{});
}

}  // namespace Brumel::Analytics
