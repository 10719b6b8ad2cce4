#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/combat/skills/Skill.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"

// The hero's skill component. Only what the item cards read is here; the
// skill slots and their casting come with the hero.
class SkillController : public engine::Behaviour {
  ENGINE_COMPONENT(SkillController, engine::Behaviour)

 public:
  enum class SKILL_STATE : int32_t { IDLE = 0, RUNNING = 1 };

  // RUNNING while a skill is in progress.
  SKILL_STATE currentState = SKILL_STATE::IDLE;

  static constexpr int32_t kSlots = 4;
  // The skill in each of the four slots, counted from 0.
  std::array<engine::Ref<Skill>, kSlots> equipedSkills;

  // Puts the skill into the slot; a slot outside the four is refused.
  void EquipSkill(int32_t slot, Skill* skill) {
    if (slot < 0 || slot >= kSlots) {
      engine::Debug::LogError("(SkillController:EquipSkill) no skill slot " + std::to_string(slot),
                              this);
      return;
    }
    equipedSkills[static_cast<size_t>(slot)] = skill;
  }
};
