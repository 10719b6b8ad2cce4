#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

class SkillController;

namespace engine {
class FieldTable;
}

// Switches the game scene to the arcade mode and gives the hero the dash skill.
// It must start before the hub, which dispatches on the mode when it starts.
class InitArcade : public engine::Behaviour {
  ENGINE_COMPONENT(InitArcade, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  // The hero's, found when it starts.
  engine::Ref<SkillController> skillController;

  void Start() override;
  // Equips the skill of "SkillDash" in the fourth slot (slot 3).
  void EquipSlam();
};
