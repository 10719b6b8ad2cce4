/*
 * Checks the tables and lookups of ItemUpgrade, which link an upgrade type to a stat, an icon and
 * the amount a skill or an item has for it at a level. The tables are static: they are filled when
 * the component is added, or for the icons by InitIcons too, and the first tests pin down when
 * that happens and that filling again changes nothing. The later tests give a skill or an
 * ItemBuffs lists of amounts that tell the entries apart and read them back through
 * GetAmountByType, FindAmountFromBuffArray and StatAmountChanges, including a missing buff and a
 * level outside the list.
 */
#include "game/core/items/ItemUpgrade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/hero/ItemBuffs.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/stats/StatModifierByLevel.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace tables_test {

// A skill with its figures given per level (entry 0 is level 1).
class FiguresSkill : public Skill {
  ENGINE_COMPONENT(FiguresSkill, Skill)

 public:
  // The damage and mana figures differ between levels 1 and 5 while the duration stays flat, which
  // gives StatAmountChanges both answers to find. The buff lists are left alone here, so a test
  // that reads a buff has to fill them first.
  FiguresSkill() {
    skillDamage.Amount = {10, 20, 30, 40, 50};
    manaCost.Amount = {5, 5, 6, 6, 7};
    skillDuration = {3, 3, 3, 3, 3};
  }
};

namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Type = ItemUpgrade::UpgradeType;

// The amounts are taken by value and moved into the buff, so a call can pass a braced list or the
// result of Levels without a second copy.
StatModifierByLevel Buff(StatType stat, StatModifierType kind, std::vector<float> amounts) {
  StatModifierByLevel buff;
  buff.StatName = stat;
  buff.ModifierType = kind;
  buff.Amount = std::move(amounts);
  return buff;
}

// Amounts for levels 1 to 5 that tell each buff apart: base, base + 1, ...
std::vector<float> Levels(float base) {
  // Levels(150) is {150, 151, 152, 153, 154}, so level 3 reads 152. Callers that need to know
  // which buff was read keep their bases ten apart: the five-wide ranges then cannot overlap, and
  // a wrong buff shows up as a wrong number.
  return {base, base + 1, base + 2, base + 3, base + 4};
}

class ItemUpgradeTest : public testing_support::RuntimeFixture {
 protected:
  // The ID is set by hand after the component is added. A test that wants buffs assigns
  // casterBuffs or enemyBuffs on the returned skill before it asks for an amount.
  FiguresSkill* MakeSkill() {
    auto* skill = GameObject::Create("Skill")->AddComponent<FiguresSkill>();
    skill->skillID = "SKILL_TEST";
    return skill;
  }
};

// The tables are static, so this holds only when nothing earlier in the process has left them
// filled. The icon table is an optional and has to be unset, not just empty, since InitIcons keeps
// a table that exists.
TEST_F(ItemUpgradeTest, TablesStayEmptyUntilAComponentIsMade) {
  EXPECT_THAT(ItemUpgrade::statBuffsDct, IsEmpty());
  EXPECT_THAT(ItemUpgrade::casterBuffsDct, IsEmpty());
  EXPECT_THAT(ItemUpgrade::enemyBuffsDct, IsEmpty());
  EXPECT_FALSE(ItemUpgrade::statIconsDct.has_value());
}

// The matcher wants exactly these pairs in any order, so an extra entry for movement speed fails
// the test just as a lost one does. The same five stats key all three tables; only the upgrade
// type they lead to differs.
TEST_F(ItemUpgradeTest, ComponentMapsEveryStatButMovementSpeed) {
  GameObject::Create("01PanelSkills")->AddComponent<ItemUpgrade>();
  using Entry = std::pair<const StatType, Type>;
  EXPECT_THAT(ItemUpgrade::statBuffsDct, UnorderedElementsAreArray(std::vector<Entry>{
                                             {StatType::Armor, Type::Armor},
                                             {StatType::Damage, Type::Damage},
                                             {StatType::Hp, Type::HP},
                                             {StatType::Mana, Type::Mana},
                                             {StatType::SkillPower, Type::SkillPower}}));
  EXPECT_THAT(ItemUpgrade::casterBuffsDct,
              UnorderedElementsAreArray(
                  std::vector<Entry>{{StatType::Armor, Type::CasterBuffArmor},
                                     {StatType::Damage, Type::CasterBuffDamage},
                                     {StatType::Hp, Type::CasterBuffHP},
                                     {StatType::Mana, Type::CasterBuffMana},
                                     {StatType::SkillPower, Type::CasterBuffSkillPower}}));
  EXPECT_THAT(ItemUpgrade::enemyBuffsDct, UnorderedElementsAreArray(std::vector<Entry>{
                                              {StatType::Armor, Type::EnemyBuffArmor},
                                              {StatType::Damage, Type::EnemyBuffDamage},
                                              {StatType::Hp, Type::EnemyBuffHP},
                                              {StatType::Mana, Type::EnemyBuffMana},
                                              {StatType::SkillPower, Type::EnemyBuffSkillPower}}));
}

// Several types share a picture: Mana, SkillManaCost, CasterBuffMana and EnemyBuffMana all use
// stats_mana. The table therefore cannot be turned round to find a type from its icon.
TEST_F(ItemUpgradeTest, ComponentMakesTheIconOfEveryType) {
  GameObject::Create("01PanelSkills")->AddComponent<ItemUpgrade>();
  // This has to stop the test on failure, because the next check dereferences the optional.
  ASSERT_TRUE(ItemUpgrade::statIconsDct.has_value());
  using Entry = std::pair<const Type, std::string>;
  EXPECT_THAT(*ItemUpgrade::statIconsDct, UnorderedElementsAreArray(std::vector<Entry>{
                                              {Type::Armor, "stats_armor"},
                                              {Type::Damage, "stats_damage"},
                                              {Type::HP, "stats_hp"},
                                              {Type::Mana, "stats_mana"},
                                              {Type::SkillPower, "stats_skills"},
                                              {Type::SkillDamage, "stats_skilldamage"},
                                              {Type::SkillManaCost, "stats_mana"},
                                              {Type::SkillDuration, "stats_duration"},
                                              {Type::VampirismHP, "stats_vampirism"},
                                              {Type::CasterBuffDamage, "stats_damage"},
                                              {Type::CasterBuffHP, "stats_hp"},
                                              {Type::CasterBuffMana, "stats_mana"},
                                              {Type::CasterBuffArmor, "stats_armor"},
                                              {Type::CasterBuffSkillPower, "stats_skills"},
                                              {Type::EnemyBuffDamage, "stats_damage"},
                                              {Type::EnemyBuffHP, "stats_hp"},
                                              {Type::EnemyBuffMana, "stats_mana"},
                                              {Type::EnemyBuffArmor, "stats_armor"},
                                              {Type::EnemyBuffSkillPower, "stats_skills"},
                                          }));
}

// The altered HP icon marks the table. If either a repeated InitIcons or a new component rebuilt
// it, the entry would be back at stats_hp.
TEST_F(ItemUpgradeTest, AnExistingIconTableIsKept) {
  ItemUpgrade::InitIcons();
  (*ItemUpgrade::statIconsDct)[Type::HP] = "changed";
  ItemUpgrade::InitIcons();
  GameObject::Create("01PanelSkills")->AddComponent<ItemUpgrade>();
  EXPECT_EQ(ItemUpgrade::statIconsDct->at(Type::HP), "changed");
  // Nineteen is the number of pairs listed in the icon test above, so a type added to the table
  // changes both places.
  EXPECT_EQ(ItemUpgrade::statIconsDct->size(), 19u);
}

TEST_F(ItemUpgradeTest, ASecondComponentChangesNothing) {
  GameObject::Create("First")->AddComponent<ItemUpgrade>();
  // These are copies, not references. A reference would follow the live table, and the comparisons
  // below would then hold whatever the second component did.
  const auto stats = ItemUpgrade::statBuffsDct;
  const auto caster = ItemUpgrade::casterBuffsDct;
  const auto enemy = ItemUpgrade::enemyBuffsDct;
  GameObject::Create("Second")->AddComponent<ItemUpgrade>();
  EXPECT_EQ(ItemUpgrade::statBuffsDct, stats);
  EXPECT_EQ(ItemUpgrade::casterBuffsDct, caster);
  EXPECT_EQ(ItemUpgrade::enemyBuffsDct, enemy);
}

// Covers two ways of finding a buff. The CasterBuff and EnemyBuff types look for the first entry
// with their stat, whatever its modifier kind, while VampirismHP looks through the caster's list
// for the first Instant entry, whatever its stat.
TEST_F(ItemUpgradeTest, SkillValueOfEachType) {
  FiguresSkill* skill = MakeSkill();
  // Each stat appears twice in each list, so that only the first match counts;
  // the Instant buff is not first, so that it is found by its kind.
  skill->casterBuffs = {
      Buff(StatType::Damage, StatModifierType::Additive, Levels(100)),
      Buff(StatType::Hp, StatModifierType::AdditiveMaxValue, Levels(110)),
      Buff(StatType::Mana, StatModifierType::Additive, Levels(120)),
      Buff(StatType::Armor, StatModifierType::Additive, Levels(130)),
      Buff(StatType::SkillPower, StatModifierType::Additive, Levels(140)),
      Buff(StatType::Hp, StatModifierType::Instant, Levels(150)),
      Buff(StatType::Damage, StatModifierType::Instant, Levels(160)),
      Buff(StatType::Mana, StatModifierType::Additive, Levels(170)),
      Buff(StatType::Armor, StatModifierType::Additive, Levels(180)),
      Buff(StatType::SkillPower, StatModifierType::Additive, Levels(190)),
  };
  // The enemy bases start at 200 and the caster bases end at 190, so a lookup in the wrong list
  // cannot give the expected number by chance.
  skill->enemyBuffs = {
      Buff(StatType::Damage, StatModifierType::Additive, Levels(200)),
      Buff(StatType::Hp, StatModifierType::AdditivePerSecond, Levels(210)),
      Buff(StatType::Mana, StatModifierType::Additive, Levels(220)),
      Buff(StatType::Armor, StatModifierType::Additive, Levels(230)),
      Buff(StatType::SkillPower, StatModifierType::Additive, Levels(240)),
      Buff(StatType::Damage, StatModifierType::Additive, Levels(250)),
      Buff(StatType::Hp, StatModifierType::Additive, Levels(260)),
      Buff(StatType::Mana, StatModifierType::Additive, Levels(270)),
      Buff(StatType::Armor, StatModifierType::Additive, Levels(280)),
      Buff(StatType::SkillPower, StatModifierType::Additive, Levels(290)),
  };
  // Two levels are checked because level 1 alone would not show whether the level is used. For
  // SkillDamage, level 1 reads entry 0, which is 10, and level 3 reads entry 2, which is 30.
  struct Case {
    Type type;
    float atLevel1;
    float atLevel3;
  };
  // The five plain stats belong to items and give 0 for a skill. VampirismHP expects 150 from the
  // sixth caster entry, whereas CasterBuffHP stops at the second entry with 110, although both
  // entries are for Hp.
  const Case cases[] = {
      {Type::Armor, 0, 0},
      {Type::Damage, 0, 0},
      {Type::HP, 0, 0},
      {Type::Mana, 0, 0},
      {Type::SkillPower, 0, 0},
      {Type::SkillDamage, 10, 30},
      {Type::SkillManaCost, 5, 6},
      {Type::SkillDuration, 3, 3},
      {Type::VampirismHP, 150, 152},
      {Type::CasterBuffDamage, 100, 102},
      {Type::CasterBuffHP, 110, 112},
      {Type::CasterBuffMana, 120, 122},
      {Type::CasterBuffArmor, 130, 132},
      {Type::CasterBuffSkillPower, 140, 142},
      {Type::EnemyBuffDamage, 200, 202},
      {Type::EnemyBuffHP, 210, 212},
      {Type::EnemyBuffMana, 220, 222},
      {Type::EnemyBuffArmor, 230, 232},
      {Type::EnemyBuffSkillPower, 240, 242},
  };
  for (const Case& c : cases) {
    // Puts the name of the upgrade type into a failure message; without it the message would not
    // say which row of the table failed.
    SCOPED_TRACE(base::EnumText(c.type, kUpgradeTypeNames));
    EXPECT_EQ(ItemUpgrade::GetAmountByType(c.type, *skill, 1), c.atLevel1);
    EXPECT_EQ(ItemUpgrade::GetAmountByType(c.type, *skill, 3), c.atLevel3);
  }
  // A failed search logs an error, so an empty log shows that the zeros of the plain stats are not
  // the result of searches that found nothing.
  EXPECT_THAT(Errors(), IsEmpty());
}

// An item's buffs are found by stat, and the first match wins: Damage at level 1 is 10 from the
// first entry, not 60 from the last. Hp at level 5 is Levels(20)[4], which is 24.
TEST_F(ItemUpgradeTest, ItemValueOfEachType) {
  auto* buffs = GameObject::Create("Sword")->AddComponent<ItemBuffs>();
  buffs->buffsByLevel = {
      Buff(StatType::Damage, StatModifierType::Additive, Levels(10)),
      Buff(StatType::Hp, StatModifierType::AdditiveMaxValue, Levels(20)),
      Buff(StatType::Mana, StatModifierType::Additive, Levels(30)),
      Buff(StatType::Armor, StatModifierType::Additive, Levels(40)),
      Buff(StatType::SkillPower, StatModifierType::Additive, Levels(50)),
      Buff(StatType::Damage, StatModifierType::Additive, Levels(60)),
  };
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::Damage, *buffs, 1), 10);
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::HP, *buffs, 5), 24);
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::Mana, *buffs, 2), 31);
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::Armor, *buffs, 3), 42);
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::SkillPower, *buffs, 4), 53);
  // The skill types have no place among an item's stats.
  for (Type type : {Type::SkillDamage, Type::SkillDuration, Type::VampirismHP,
                    Type::CasterBuffDamage, Type::EnemyBuffHP}) {
    EXPECT_EQ(ItemUpgrade::GetAmountByType(type, *buffs, 1), 0);
  }
  // Asking an item for a skill type is answered with 0 quietly, unlike asking for a stat buff that
  // a skill's list lacks.
  EXPECT_THAT(Errors(), IsEmpty());
}

// Zero is returned for an empty list, for a filled list without the wanted entry and for a null
// list. Callers cannot tell these from a real amount of 0 except by the log.
TEST_F(ItemUpgradeTest, AMissingBuffLogsAndGivesZero) {
  FiguresSkill* skill = MakeSkill();
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::CasterBuffHP, *skill, 1), 0);
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::VampirismHP, *skill, 1), 0);
  // The list now has an entry, but for Hp, so this search fails on the stat and not on an empty
  // list.
  skill->enemyBuffs = {Buff(StatType::Hp, StatModifierType::Additive, Levels(1))};
  EXPECT_EQ(ItemUpgrade::GetAmountByType(Type::EnemyBuffSkillPower, *skill, 1), 0);
  // The null pointer is accepted by both overloads, the one that searches by stat and the one that
  // searches by modifier kind.
  EXPECT_EQ(ItemUpgrade::FindAmountFromBuffArray(nullptr, StatType::Armor, 1), 0);
  EXPECT_EQ(ItemUpgrade::FindAmountFromBuffArray(nullptr, StatModifierType::AdditivePerSecond, 1),
            0);
  // The matcher also checks order and count, so the five messages must follow the five calls
  // above. With a null list the text ends after "in ", since there is no list whose type could be
  // named.
  EXPECT_THAT(
      Errors(),
      ElementsAre(
          "(ItemUpgrade:FindAmountFromBuffArray) Couldn't find a(n) Hp buff in "
          "StatModifierByLevel[]",
          "(ItemUpgrade:FindAmountFromBuffArray) Couldn't find a(n) Instant buff in "
          "StatModifierByLevel[]",
          "(ItemUpgrade:FindAmountFromBuffArray) Couldn't find a(n) SkillPower buff in "
          "StatModifierByLevel[]",
          "(ItemUpgrade:FindAmountFromBuffArray) Couldn't find a(n) Armor buff in ",
          "(ItemUpgrade:FindAmountFromBuffArray) Couldn't find a(n) AdditivePerSecond buff in "));
}

// A buff that exists but has no amount for the level is treated more strictly than a missing buff:
// it throws instead of logging and giving 0. With five amounts the valid levels are 1 to 5, so 0
// and -1 fall before the first entry and 6 falls past the last.
TEST_F(ItemUpgradeTest, ALevelWithoutAnEntryThrows) {
  const std::vector<StatModifierByLevel> buffs{
      Buff(StatType::Hp, StatModifierType::Instant, Levels(1))};
  for (int32_t level : {0, -1, 6}) {
    SCOPED_TRACE(level);
    EXPECT_THROW(ItemUpgrade::FindAmountFromBuffArray(&buffs, StatType::Hp, level),
                 std::out_of_range);
    EXPECT_THROW(ItemUpgrade::FindAmountFromBuffArray(&buffs, StatModifierType::Instant, level),
                 std::out_of_range);
  }
  // The top level still works: it reads entry 4 of {1, 2, 3, 4, 5}.
  EXPECT_EQ(ItemUpgrade::FindAmountFromBuffArray(&buffs, StatType::Hp, 5), 5);
}

// Only the two ends count. SkillDamage goes from 10 to 50 and SkillManaCost from 5 to 7, so both
// change; the buff {4, 9, 9, 9, 4} starts and ends at 4 and so does not.
TEST_F(ItemUpgradeTest, StatAmountChangesComparesLevelsOneAndFive) {
  FiguresSkill* skill = MakeSkill();
  skill->casterBuffs = {Buff(StatType::Damage, StatModifierType::Additive, {4, 9, 9, 9, 4})};
  EXPECT_TRUE(ItemUpgrade::StatAmountChanges(Type::SkillDamage, *skill));
  EXPECT_TRUE(ItemUpgrade::StatAmountChanges(Type::SkillManaCost, *skill));
  // The duration is the same at 1 and 5, and the buff too although it moves between.
  EXPECT_FALSE(ItemUpgrade::StatAmountChanges(Type::SkillDuration, *skill));
  EXPECT_FALSE(ItemUpgrade::StatAmountChanges(Type::CasterBuffDamage, *skill));
  // A plain stat gives 0 for a skill at both levels, which counts as no change.
  EXPECT_FALSE(ItemUpgrade::StatAmountChanges(Type::Armor, *skill));
}

}  // namespace
}  // namespace tables_test
