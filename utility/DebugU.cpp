/*
 * Holds the debug switch and passes messages to the engine's log; the Log methods write whatever
 * the switch says.
 */
#include "utility/DebugU.h"

#include <string>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace Brumel {

bool DebugU::m_enabled = false;

// Registers a reset that puts the switch back to off, as static state would otherwise keep its
// value.
const engine::StaticsRegistration DebugU::kReset{"DebugU", [] { m_enabled = false; }};

bool DebugU::enabled() {
  // The editor wins over the stored value, so set_enabled(false) has no visible effect there.
  return engine::Application::isEditor() || m_enabled;
}

void DebugU::set_enabled(bool value) {
  engine::Debug::LogWarning(ObjectExtensions::GetClassLogPrefix<DebugU>(EnclosingType::Brackets) +
                            " DebugU " + (value ? "enabled;" : "disabled;"));
  m_enabled = value;
}

void DebugU::Log(std::string_view message, const engine::Object* context) {
  engine::Debug::Log(message, context);
}

void DebugU::LogWarning(std::string_view message, const engine::Object* context) {
  engine::Debug::LogWarning(message, context);
}

void DebugU::LogError(std::string_view message, const engine::Object* context) {
  engine::Debug::LogError(message, context);
}

}  // namespace Brumel
