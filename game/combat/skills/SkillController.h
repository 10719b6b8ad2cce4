#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/core/Constants.h"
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
  // The skill of each slot, or none.
  std::array<engine::Ref<Skill>, Constants::MAX_EQUIPPABLE_SKILLS> equippedSkills{};

  // Puts the skill into the slot, replacing any; a slot outside 0 to 3 is ignored.
  virtual void EquipSkill(int32_t slot, Skill* skill) {
    if (slot >= 0 && slot < Constants::MAX_EQUIPPABLE_SKILLS) {
      equippedSkills[static_cast<size_t>(slot)] = skill;
    }
  }
  virtual void UnequipSkill(int32_t slot) { EquipSkill(slot, nullptr); }

  void EnemyHasBeenHit() { ++enemiesHit; }
  void BlockSkills(bool blocked) { skillsBlocked = blocked; }
  // With no slot filled yet, no button can be used: each gets "Enable" false.
  void CheckSkillButtons();

  void LateUpdate() override { enemiesHit = 0; }
};
