#pragma once

#include <string_view>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Statics.h"
#include "utility/BrumelClass.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

// The one switch for the library's debug output. Callers test `enabled()` before
// they build a debug message, so that a device with the switch off builds none.
class DebugU final {
  BRUMEL_CLASS(DebugU, Internal)
  BRUMEL_TYPE_NAME(DebugU)

 public:
  DebugU() = delete;

  // Always on inside the editor.
  static bool enabled();
  // Announces the change with a warning, whatever the switch held before.
  static void set_enabled(bool value);

  // Write to the engine's log without testing the switch.
  static void Log(std::string_view message, const engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);

 private:
  static bool m_enabled;
  static const engine::StaticsRegistration kReset;
};

}  // namespace Brumel
