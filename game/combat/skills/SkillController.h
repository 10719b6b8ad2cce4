#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// The hero's skill component. Only what the item cards and the hero use is here:
// the cast state, the block while the hero revives, the button check and the
// count of weapon hits in the frame. The skill slots and their casting come later.
class SkillController : public engine::Behaviour {
  ENGINE_COMPONENT(SkillController, engine::Behaviour)

 public:
  enum class SKILL_STATE : int32_t { IDLE = 0, RUNNING = 1 };

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  SkillController() = default;
  SkillController(const SkillController&) = default;

  // RUNNING while a skill is in progress.
  SKILL_STATE currentState = SKILL_STATE::IDLE;
  // The HUD button of each of the four slots.
  std::vector<engine::Ref<engine::GameObject>> skillButtons;
  // Enemies the hero's weapon hit in the current frame.
  int32_t enemiesHit = 0;
  bool skillsBlocked = false;

  void EnemyHasBeenHit() { ++enemiesHit; }
  void BlockSkills(bool blocked) { skillsBlocked = blocked; }
  // With no slot filled yet, no button can be used: each gets "Enable" false.
  void CheckSkillButtons();

  void LateUpdate() override { enemiesHit = 0; }
};
