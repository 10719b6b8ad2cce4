#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat/stats/StatModifierByLevel.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

// A skill the hero can equip. The skill kinds give their own damage, mana cost and
// duration per level; the base has none.
class Skill : public engine::Behaviour {
  ENGINE_COMPONENT(Skill, engine::Behaviour)

 public:
  static constexpr int32_t kMinLevel = 0;
  static constexpr int32_t kMaxLevel = 5;

  static void DeclareFields(engine::FieldTable& fields);

  // Also the icon's sprite name and the stem of its "_NAME" and "_DESC" text keys.
  std::string skillID;
  std::vector<StatModifierByLevel> casterBuffs;
  std::vector<StatModifierByLevel> enemyBuffs;

  // A level outside kMinLevel..kMaxLevel is refused with an error.
  void SetSkillLevel(int32_t level);

  virtual float GetSkillDamage(int32_t level) const;
  virtual float GetManaCost(int32_t level) const;
  virtual float GetSkillDuration(int32_t level) const;

 protected:
  int32_t m_skillLevel = 0;
};
