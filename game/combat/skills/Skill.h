#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/DamageInfo.h"
#include "game/combat/skills/SkillAnimation.h"
#include "game/combat/stats/StatController.h"
#include "game/combat/stats/StatModifierByLevel.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/AudioSource.h"

class SkillController;

// A special attack of the hero. Each skill is a scene object of its own with one
// component of one kind; the base holds the per-level tables, the mana check, the
// waits read from the hero's clip and the start of a cast. A skill cast by another
// skill object becomes that skill's auxiliary and takes its parent's figures.
class Skill : public engine::Behaviour {
  ENGINE_COMPONENT(Skill, engine::Behaviour)

 public:
  static constexpr int32_t kMinLevel = 0;
  static constexpr int32_t kMaxLevel = 5;
  static constexpr size_t kLevels = 5;

  static void DeclareFields(engine::FieldTable& fields);

  Skill();
  Skill(const Skill&) = default;

  // Also the icon's sprite stem ("<id>_HUD") and the stem of its text keys.
  std::string skillID;
  int32_t _skillLevel = 1;
  engine::Ref<engine::GameObject> caster;
  engine::Ref<StatController> casterStatCtrl;
  engine::Ref<engine::Animation> casterAnimation;
  bool isAuxSkill = false;
  engine::Ref<Skill> parentSkill;
  StatModifierByLevel skillDamage;
  engine::Vector2 skillKillRagForce = engine::Vector2::zero();
  float damageSkillPowerMultiplier = 0.0f;
  bool usesMana = true;
  bool pushesBack = false;
  StatModifierByLevel manaCost;
  std::vector<float> skillDuration;
  std::vector<StatModifierByLevel> casterBuffs;
  // Shown by the store's item details; no kind applies them.
  std::vector<StatModifierByLevel> enemyBuffs;
  AvaiableAnimations skillAnimation = AvaiableAnimations::walk;
  float preWaitTimeMultiplier = 1.0f;
  float postWaitTime = 0.0f;
  engine::Ref<engine::GameObject> playerGO;
  engine::Ref<engine::Transform> playerTR;
  engine::Ref<StatController> playerStatCtrl;
  engine::Ref<SkillController> playerSkillCtrl;
  engine::Ref<engine::GameObject> globalsTarget;
  float timeStart = 0.0f;

  void Awake() override;

  int32_t skillLevel() const { return _skillLevel; }
  // A level outside kMinLevel..kMaxLevel is refused with an error; the old one stays.
  void SetSkillLevel(int32_t level);

  // The kinds put their busy test in front of this one.
  virtual bool IsReady(StatController* casterStats, bool chargeForMana);
  bool IsReady(StatController* casterStats) { return IsReady(casterStats, true); }
  bool CheckForMana(StatController* casterStats, float cost, bool charge);

  float GetManaCost() const { return GetManaCost(_skillLevel); }
  float GetManaCost(int32_t level) const;
  float GetSkillDuration() const { return GetSkillDuration(_skillLevel); }
  float GetSkillDuration(int32_t level) const;
  // With a stat controller, its SkillPower times damageSkillPowerMultiplier is added.
  float GetSkillDamage();
  float GetSkillDamage(int32_t level) const;
  float GetSkillDamage(int32_t level, StatController* casterStats) const;
  DamageInfo GetSkillDamageInfo();
  DamageInfo GetSkillDamageInfo(int32_t level) const;
  DamageInfo GetSkillDamageInfo(int32_t level, StatController* casterStats) const;

  float GetPreWaitTime();
  float GetTotalWaitTime() { return GetPreWaitTime() + postWaitTime; }

  // Starts a cast; readiness and mana are the controller's business.
  void DoSkill(engine::GameObject* casterObject);
  void DoSkill(engine::GameObject* casterObject, const engine::Vector3& sourcePosition,
               const engine::Quaternion& sourceRotation,
               const engine::Vector3& direction = engine::Vector3::zero());
  virtual engine::Routine StartSkill(engine::GameObject* casterObject,
                                     engine::Vector3 sourcePosition,
                                     engine::Quaternion sourceRotation, engine::Vector3 direction);

  void ActivateEffects(std::span<const engine::Ref<engine::Transform>> effects,
                       bool activate = true, engine::Transform* target = nullptr);
  void PlayAudioSources(std::span<const engine::Ref<engine::AudioSource>> sources,
                        bool play = true);
  std::vector<engine::AudioSource*> FindAudioSources(std::string_view location) const;
  std::vector<Skill*> FindAuxSkills(std::string_view location) const;

 protected:
  // The entry of a by-level table a level reads: level 0 shares level 1's. An
  // entry the table lacks is logged and read as 0.
  float Entry(std::span<const float> table, int32_t level, std::string_view field) const;
};
