#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

// The hero's skill component. Only what the item cards read is here; the
// skill slots and their casting come with the hero.
class SkillController : public engine::Behaviour {
  ENGINE_COMPONENT(SkillController, engine::Behaviour)

 public:
  enum class SKILL_STATE : int32_t { IDLE = 0, RUNNING = 1 };

  // RUNNING while a skill is in progress.
  SKILL_STATE currentState = SKILL_STATE::IDLE;
};
