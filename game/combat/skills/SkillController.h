#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// The hero's skill component. Only what the item cards and the hero use is here:
// the cast state, the block while the hero revives, the button check and the
// count of weapon hits in the frame, and the skill put into each slot. Casting
// from the slots comes later.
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

  // The hub's on-screen enemy slots (the array itself, which the hub keeps
  // filling) and the level's boss while it is in play.
  std::vector<engine::Ref<engine::GameObject>>* enemies = nullptr;
  engine::Ref<engine::GameObject> boss;

  void EnemiesReceiver(std::vector<engine::Ref<engine::GameObject>>& slots) { enemies = &slots; }
  void BossReceiver(engine::GameObject* newBoss) { boss = newBoss; }
  void BossRemover() { boss = nullptr; }

  void EnemyHasBeenHit() { ++enemiesHit; }
  void BlockSkills(bool blocked) { skillsBlocked = blocked; }
  // With no slot filled yet, no button can be used: each gets "Enable" false.
  void CheckSkillButtons();

  void LateUpdate() override { enemiesHit = 0; }

  static constexpr int32_t kSlots = 4;
  // The skill in each of the four slots, counted from 0.
  std::array<engine::Ref<Skill>, kSlots> equipedSkills;

  // Puts the skill into the slot; a slot outside the four is refused.
  void EquipSkill(int32_t slot, Skill* skill);
};
