/*
 * Decides in Awake whether the object stays in the scene. The running platform picks one of four
 * flags, and a false flag leads to Remove, which destroys or deactivates the object as m_handle
 * says. An object that passes is then tested against the debug switch.
 */
#include "utility/behaviours/TargetEnabled.h"

#include <optional>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "utility/DebugU.h"

namespace Brumel {

void TargetEnabled::Remove() {
  if (m_handle == TargetEnabledHandle::Destroy) {
    engine::Object::Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

void TargetEnabled::Awake() {
  // Stays empty on a platform that none of the branches names; no platform flag applies there, and
  // only the debug test can still remove the object.
  std::optional<bool> wanted;
  const engine::RuntimePlatform platform = engine::Application::platform();
  if (platform == engine::RuntimePlatform::OSXPlayer ||
      platform == engine::RuntimePlatform::WindowsPlayer) {
    wanted = m_Standalone;
  } else if (platform == engine::RuntimePlatform::IPhonePlayer) {
    wanted = m_iOS;
  } else if (platform == engine::RuntimePlatform::Android) {
    wanted = m_Android;
  } else if (platform == engine::RuntimePlatform::WebGLPlayer) {
    wanted = m_Web;
  }
  if (wanted.has_value() && !*wanted) {
    Remove();
    return;  // once is enough
  }
  // With m_Debug clear the switch is not consulted, so an ordinary object is kept whatever its
  // state.
  if (m_Debug && !DebugU::enabled()) Remove();
}

void TargetEnabled::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_handle", &TargetEnabled::m_handle);
  fields.Add("m_iOS", &TargetEnabled::m_iOS);
  fields.Add("m_Android", &TargetEnabled::m_Android);
  fields.Add("m_Standalone", &TargetEnabled::m_Standalone);
  fields.Add("m_Web", &TargetEnabled::m_Web);
  fields.Add("m_Debug", &TargetEnabled::m_Debug);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TargetEnabled);
