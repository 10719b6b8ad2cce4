#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat/skills/SkillAnimation.h"
#include "game/combat/stats/StatController.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

class Skill;

// The hero's four skill slots and their HUD buttons: casts the pressed slot's
// skill when none is running and it is ready, keeps one cast at a time, greys the
// buttons out while they cannot be used, and keeps what skills aim at.
class SkillController : public engine::Behaviour {
  ENGINE_COMPONENT(SkillController, engine::Behaviour)

 public:
  enum class SKILL_STATE : int32_t { IDLE = 0, RUNNING = 1 };
  using AvaiableAnimations = ::AvaiableAnimations;
  static constexpr int32_t kSlots = 4;

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  SkillController();
  SkillController(const SkillController&) = default;

  SKILL_STATE currentState = SKILL_STATE::IDLE;
  float skillRunningTime = 0.0f;
  std::vector<engine::Ref<Skill>> equippedSkills;
  // Its position is where every cast starts.
  engine::Ref<engine::GameObject> playerShield;
  std::vector<engine::Ref<engine::GameObject>> skillButtons;
  // The hub's enemy slots: the sender's array itself, which it keeps filling and
  // emptying (the senders keep theirs for the whole program). Entries read none
  // once their object is freed.
  std::vector<engine::Ref<engine::GameObject>>* enemies = nullptr;
  engine::Ref<engine::GameObject> boss;
  // Enemies the hero's weapon hit in the current frame.
  int32_t enemiesHit = 0;
  engine::Ref<StatController> playerStatCtrl;
  bool skillsBlocked = false;

  void SkillButton(engine::GameObject* button);
  void ExecuteSkill(int32_t slot);
  void EquipSkill(int32_t slot, Skill* skill);
  void UnequipSkill(int32_t slot);
  void UpgradeOrEquipSkill(Skill* skill);
  int32_t GetEquipedLevel(const Skill* skill) const;
  void SetSkillButtonImage(int32_t slot, const std::string& skillID);
  void EnableSkillButton(int32_t slot, bool enable);
  void CheckSkillButtons();

  void EnemiesReceiver(std::vector<engine::Ref<engine::GameObject>>& slots) { enemies = &slots; }
  void BossReceiver(engine::GameObject* newBoss) { boss = newBoss; }
  void BossRemover() { boss = nullptr; }
  void EnemyHasBeenHit() { ++enemiesHit; }
  void BlockSkills(bool blocked) { skillsBlocked = blocked; }

  void Start() override;
  void Update() override;
  void LateUpdate() override { enemiesHit = 0; }

 private:
  // A slot outside 0..3 is logged with the operation's name and refused.
  bool CheckSlot(int32_t slot, const char* operation) const;
  engine::GameObject* Button(int32_t slot) const;
};
