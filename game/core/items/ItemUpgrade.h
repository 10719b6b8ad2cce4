#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/combat/hero/ItemBuffs.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/stats/StatModifierByLevel.h"
#include "game/combat/stats/StatModifierType.h"
#include "game/combat/stats/StatType.h"
#include "platform/base/Enum.h"
#include "platform/engine/core/Behaviour.h"

// The stats that levelling an item or a skill improves, how the hero's stat kinds
// map onto them, their icons, and their values at a level. The component sits on
// the skill store panel; everything it knows is class-wide.
class ItemUpgrade : public engine::Behaviour {
  ENGINE_COMPONENT(ItemUpgrade, engine::Behaviour)

 public:
  enum class UpgradeType : int32_t {
    Armor = 0,
    Damage = 1,
    HP = 2,
    Mana = 3,
    SkillPower = 4,
    SkillDamage = 5,
    SkillManaCost = 6,
    SkillDuration = 7,
    VampirismHP = 8,
    CasterBuffDamage = 9,
    CasterBuffHP = 10,
    CasterBuffMana = 11,
    CasterBuffArmor = 12,
    CasterBuffSkillPower = 13,
    EnemyBuffDamage = 14,
    EnemyBuffHP = 15,
    EnemyBuffMana = 16,
    EnemyBuffArmor = 17,
    EnemyBuffSkillPower = 18,
  };

  using StatTable = std::unordered_map<StatType, UpgradeType>;

  // Item stats, caster buffs and enemy buffs by the hero's stat kind; empty until
  // the first component is made. MovementSpeed has no entry in any of them.
  static inline StatTable statBuffsDct;
  static inline StatTable casterBuffsDct;
  static inline StatTable enemyBuffsDct;
  // Sprite names; none until InitIcons.
  static inline std::optional<std::unordered_map<UpgradeType, std::string>> statIconsDct;

  // Makes the icon table once; later calls keep it as it is.
  static void InitIcons();

  // The skill's value of `type` at `level`; the item stats give 0.
  static float GetAmountByType(UpgradeType type, const Skill& skill, int32_t level);
  // The item's value of one of the item stats at `level`; any other type gives 0.
  static float GetAmountByType(UpgradeType type, const ItemBuffs& buffs, int32_t level);

  // The amount at `level` (1 reads the first entry) of the first buff of the list
  // with that stat, or modifier type. A missing list (null) or no match logs an
  // error and gives 0; a matching buff without an entry for the level throws
  // std::out_of_range.
  static float FindAmountFromBuffArray(const std::vector<StatModifierByLevel>* buffArray,
                                       StatType stat, int32_t level);
  static float FindAmountFromBuffArray(const std::vector<StatModifierByLevel>* buffArray,
                                       StatModifierType modifierType, int32_t level);

  // Whether the skill's value of `type` differs between levels 1 and 5.
  static bool StatAmountChanges(UpgradeType type, const Skill& skill);

  void Awake() override;
};

inline constexpr std::array<base::EnumMember, 19> kUpgradeTypeNames{{
    {0, "Armor"},
    {1, "Damage"},
    {2, "HP"},
    {3, "Mana"},
    {4, "SkillPower"},
    {5, "SkillDamage"},
    {6, "SkillManaCost"},
    {7, "SkillDuration"},
    {8, "VampirismHP"},
    {9, "CasterBuffDamage"},
    {10, "CasterBuffHP"},
    {11, "CasterBuffMana"},
    {12, "CasterBuffArmor"},
    {13, "CasterBuffSkillPower"},
    {14, "EnemyBuffDamage"},
    {15, "EnemyBuffHP"},
    {16, "EnemyBuffMana"},
    {17, "EnemyBuffArmor"},
    {18, "EnemyBuffSkillPower"},
}};

inline std::span<const base::EnumMember> EnumMembers(ItemUpgrade::UpgradeType) {
  return kUpgradeTypeNames;
}
