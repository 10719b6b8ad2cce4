/*
 * Links stat kinds to upgrade types and icons, and reads the figure an upgrade type has at a given
 * level. Awake fills the class-wide maps, so a lookup by stat kind finds an entry only after it
 * has run. A request for a value enters through GetAmountByType, which either asks the skill
 * directly or turns the type into a stat and scans a buff list for it. The scan ends in
 * AmountAtLevel, where the level becomes a list index.
 */
#include "game/core/items/ItemUpgrade.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(ItemUpgrade);

namespace {

using UpgradeType = ItemUpgrade::UpgradeType;

// These maps are static and outlive the components that fill them. Resetting the optional, not
// just emptying its map, matters: InitIcons returns early while it holds a value.
const engine::StaticsRegistration kReset{"ItemUpgrade", [] {
                                           ItemUpgrade::statBuffsDct.clear();
                                           ItemUpgrade::casterBuffsDct.clear();
                                           ItemUpgrade::enemyBuffsDct.clear();
                                           ItemUpgrade::statIconsDct.reset();
                                         }};

// The hero's stat that a buff-based type reads; the skill's own figures have none.
std::optional<StatType> SourceStat(UpgradeType type) {
  // Each stat answers for three types, since an item, a caster buff and an enemy buff can all
  // carry it. Which list gets searched is decided in GetAmountByType, not here.
  switch (type) {
    case UpgradeType::Armor:
    case UpgradeType::CasterBuffArmor:
    case UpgradeType::EnemyBuffArmor:
      return StatType::Armor;
    case UpgradeType::Damage:
    case UpgradeType::CasterBuffDamage:
    case UpgradeType::EnemyBuffDamage:
      return StatType::Damage;
    case UpgradeType::HP:
    case UpgradeType::CasterBuffHP:
    case UpgradeType::EnemyBuffHP:
      return StatType::Hp;
    case UpgradeType::Mana:
    case UpgradeType::CasterBuffMana:
    case UpgradeType::EnemyBuffMana:
      return StatType::Mana;
    case UpgradeType::SkillPower:
    case UpgradeType::CasterBuffSkillPower:
    case UpgradeType::EnemyBuffSkillPower:
      return StatType::SkillPower;
    default:
      // GetAmountByType dereferences the result untested, so a new buff-based type needs a case
      // above before it is added there.
      return std::nullopt;
  }
}

// A list of buffs in the log reads as its type, the way the runtime the tables
// were designed for prints an array; a missing list reads as nothing.
std::string ListText(const std::vector<StatModifierByLevel>* buffArray) {
  return buffArray == nullptr ? std::string() : std::string("StatModifierByLevel[]");
}

// With amounts {5, 8, 12}, level 2 becomes index 1 and gives 8, while level 4 becomes index 3 and
// at() throws.
float AmountAtLevel(const StatModifierByLevel& buff, int32_t level) {
  // Level 1 is the first entry. Level 0 and below have none and throw with the
  // levels beyond the list.
  const int64_t index = static_cast<int64_t>(level) - 1;
  // Widening to 64 bits before the subtraction keeps the lowest int32_t from overflowing. This
  // test gives low levels their own message instead of letting the cast turn -1 into a huge index.
  if (index < 0) throw std::out_of_range("buff level below 1");
  return buff.Amount.at(static_cast<size_t>(index));
}

void NotFound(std::string name, const std::vector<StatModifierByLevel>* buffArray) {
  engine::Debug::LogError("(ItemUpgrade:FindAmountFromBuffArray) Couldn't find a(n) " + name +
                          " buff in " + ListText(buffArray));
}

}  // namespace

// Entries are assigned by key, so a second component rewrites the same values and adds nothing. A
// store card that looks a stat up before this has run silently leaves that stat out.
void ItemUpgrade::Awake() {
  statBuffsDct[StatType::Armor] = UpgradeType::Armor;
  statBuffsDct[StatType::Damage] = UpgradeType::Damage;
  statBuffsDct[StatType::Hp] = UpgradeType::HP;
  statBuffsDct[StatType::Mana] = UpgradeType::Mana;
  statBuffsDct[StatType::SkillPower] = UpgradeType::SkillPower;

  casterBuffsDct[StatType::Damage] = UpgradeType::CasterBuffDamage;
  casterBuffsDct[StatType::Hp] = UpgradeType::CasterBuffHP;
  casterBuffsDct[StatType::Mana] = UpgradeType::CasterBuffMana;
  casterBuffsDct[StatType::Armor] = UpgradeType::CasterBuffArmor;
  casterBuffsDct[StatType::SkillPower] = UpgradeType::CasterBuffSkillPower;

  enemyBuffsDct[StatType::Damage] = UpgradeType::EnemyBuffDamage;
  enemyBuffsDct[StatType::Hp] = UpgradeType::EnemyBuffHP;
  enemyBuffsDct[StatType::Mana] = UpgradeType::EnemyBuffMana;
  enemyBuffsDct[StatType::Armor] = UpgradeType::EnemyBuffArmor;
  enemyBuffsDct[StatType::SkillPower] = UpgradeType::EnemyBuffSkillPower;

  InitIcons();
}

void ItemUpgrade::InitIcons() {
  if (statIconsDct.has_value()) return;
  // Several types share a sprite, such as "stats_mana" for both the mana buffs and a skill's mana
  // cost, so a sprite name cannot be turned back into a type.
  statIconsDct.emplace(std::unordered_map<UpgradeType, std::string>{
      {UpgradeType::Armor, "stats_armor"},
      {UpgradeType::Damage, "stats_damage"},
      {UpgradeType::HP, "stats_hp"},
      {UpgradeType::Mana, "stats_mana"},
      {UpgradeType::SkillPower, "stats_skills"},
      {UpgradeType::SkillDamage, "stats_skilldamage"},
      {UpgradeType::SkillManaCost, "stats_mana"},
      {UpgradeType::SkillDuration, "stats_duration"},
      {UpgradeType::VampirismHP, "stats_vampirism"},
      {UpgradeType::CasterBuffDamage, "stats_damage"},
      {UpgradeType::CasterBuffHP, "stats_hp"},
      {UpgradeType::CasterBuffMana, "stats_mana"},
      {UpgradeType::CasterBuffArmor, "stats_armor"},
      {UpgradeType::CasterBuffSkillPower, "stats_skills"},
      {UpgradeType::EnemyBuffDamage, "stats_damage"},
      {UpgradeType::EnemyBuffHP, "stats_hp"},
      {UpgradeType::EnemyBuffMana, "stats_mana"},
      {UpgradeType::EnemyBuffArmor, "stats_armor"},
      {UpgradeType::EnemyBuffSkillPower, "stats_skills"},
  });
}

float ItemUpgrade::GetAmountByType(UpgradeType type, const Skill& skill, int32_t level) {
  switch (type) {
    case UpgradeType::SkillDamage:
      return skill.GetSkillDamage(level);
    case UpgradeType::SkillManaCost:
      return skill.GetManaCost(level);
    case UpgradeType::SkillDuration:
      return skill.GetSkillDuration(level);
    case UpgradeType::VampirismHP:
      // Matched by modifier type alone: the first instant buff in the caster list is read whatever
      // its stat, so the health entry has to come before any other instant one.
      return FindAmountFromBuffArray(&skill.casterBuffs, StatModifierType::Instant, level);
    case UpgradeType::CasterBuffDamage:
    case UpgradeType::CasterBuffHP:
    case UpgradeType::CasterBuffMana:
    case UpgradeType::CasterBuffArmor:
    case UpgradeType::CasterBuffSkillPower:
      return FindAmountFromBuffArray(&skill.casterBuffs, *SourceStat(type), level);
    case UpgradeType::EnemyBuffDamage:
    case UpgradeType::EnemyBuffHP:
    case UpgradeType::EnemyBuffMana:
    case UpgradeType::EnemyBuffArmor:
    case UpgradeType::EnemyBuffSkillPower:
      return FindAmountFromBuffArray(&skill.enemyBuffs, *SourceStat(type), level);
    default:
      // Item stats end here without a log entry, unlike a buff type that the skill turns out to
      // lack.
      return 0.0f;
  }
}

float ItemUpgrade::GetAmountByType(UpgradeType type, const ItemBuffs& buffs, int32_t level) {
  switch (type) {
    case UpgradeType::Armor:
    case UpgradeType::Damage:
    case UpgradeType::HP:
    case UpgradeType::Mana:
    case UpgradeType::SkillPower:
      return FindAmountFromBuffArray(&buffs.buffsByLevel, *SourceStat(type), level);
    default:
      return 0.0f;
  }
}

float ItemUpgrade::FindAmountFromBuffArray(const std::vector<StatModifierByLevel>* buffArray,
                                           StatType stat, int32_t level) {
  if (buffArray != nullptr) {
    for (const StatModifierByLevel& buff : *buffArray) {
      // The first match ends the search, and later buffs of the same stat are not added in: armor
      // entries of 5 and 3 give 5.
      if (buff.StatName == stat) return AmountAtLevel(buff, level);
    }
  }
  // An empty list gets here too. In the log it still shows the list type, whereas a null list
  // leaves the end of the message blank.
  NotFound(base::EnumText(stat, kStatTypeNames), buffArray);
  return 0.0f;
}

float ItemUpgrade::FindAmountFromBuffArray(const std::vector<StatModifierByLevel>* buffArray,
                                           StatModifierType modifierType, int32_t level) {
  if (buffArray != nullptr) {
    for (const StatModifierByLevel& buff : *buffArray) {
      if (buff.ModifierType == modifierType) return AmountAtLevel(buff, level);
    }
  }
  NotFound(base::EnumText(modifierType, kStatModifierTypeNames), buffArray);
  return 0.0f;
}

// Levels 2 to 4 are not looked at, so 10, 12, 14, 12, 10 counts as unchanged. For a buff-based
// type, a matching buff with fewer than five amounts throws on the second read; a missing buff
// logs twice and gives false.
bool ItemUpgrade::StatAmountChanges(UpgradeType type, const Skill& skill) {
  return GetAmountByType(type, skill, 1) != GetAmountByType(type, skill, 5);
}
