#pragma once

#include <array>
#include <cstdint>

#include "game/combat/skills/Skill.h"
#include "game/core/Constants.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The hero's skill component. Only what the item cards read is here; the
// skill slots and their casting come with the hero.
class SkillController : public engine::Behaviour {
  ENGINE_COMPONENT(SkillController, engine::Behaviour)

 public:
  enum class SKILL_STATE : int32_t { IDLE = 0, RUNNING = 1 };

  // RUNNING while a skill is in progress.
  SKILL_STATE currentState = SKILL_STATE::IDLE;
  std::array<engine::Ref<Skill>, Constants::MAX_EQUIPPABLE_SKILLS> equippedSkills{};

  // Puts the skill into the slot, replacing any; a slot outside 0 to 3 is ignored.
  virtual void EquipSkill(int32_t slot, Skill* skill) {
    if (slot >= 0 && slot < Constants::MAX_EQUIPPABLE_SKILLS) {
      equippedSkills[static_cast<size_t>(slot)] = skill;
    }
  }
  virtual void UnequipSkill(int32_t slot) { EquipSkill(slot, nullptr); }
};
