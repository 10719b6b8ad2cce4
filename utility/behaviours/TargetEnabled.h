#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// What happens to an object that is not wanted where the game runs.
enum class TargetEnabledHandle : int32_t { Disable = 0, Destroy = 1 };

// Removes or hides its object, when it is created, on the platforms where it is
// not wanted, and in builds whose debug switch is off when it is for debugging.
class TargetEnabled : public engine::Behaviour {
  ENGINE_COMPONENT(TargetEnabled, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tools/Target Enabled";

  TargetEnabledHandle action() const { return m_handle; }
  void set_action(TargetEnabledHandle value) { m_handle = value; }
  bool iOS() const { return m_iOS; }
  void set_iOS(bool value) { m_iOS = value; }
  bool Android() const { return m_Android; }
  void set_Android(bool value) { m_Android = value; }
  bool Standalone() const { return m_Standalone; }
  void set_Standalone(bool value) { m_Standalone = value; }
  bool Web() const { return m_Web; }
  void set_Web(bool value) { m_Web = value; }
  bool Debug() const { return m_Debug; }
  void set_Debug(bool value) { m_Debug = value; }

  void Awake() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  void Remove();

  TargetEnabledHandle m_handle = TargetEnabledHandle::Disable;
  bool m_iOS = false;
  bool m_Android = false;
  bool m_Standalone = false;
  bool m_Web = false;
  bool m_Debug = false;
};

}  // namespace Brumel
