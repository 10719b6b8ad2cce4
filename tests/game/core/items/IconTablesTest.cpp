/*
 * Pins the lookup tables that turn item ids, stats and forge materials into sprite names, and the
 * function that turns an item id into a number. The icon tables are static and stay empty until
 * Init fills them, so code that looks up an icon has to run after it. The item numbers need no
 * such step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/combat/stats/StatType.h"
#include "game/core/GrelkUtils.h"
#include "game/core/items/IconDictionary.h"
#include "game/core/items/ItemForgeCost.h"
#include "tests/support/RuntimeFixture.h"

namespace tables_test {
namespace {

using ::testing::IsEmpty;
using Material = ItemForgeCost::UPGRADE_MATERIAL;

class IconDictionaryTest : public testing_support::RuntimeFixture {};

// The tables are static, so this also depends on the fixture starting from a clean state, even if
// another test in the process has called Init.
TEST_F(IconDictionaryTest, TablesAreEmptyUntilInit) {
  EXPECT_THAT(IconDictionary::weaponID_IconsDct, IsEmpty());
  EXPECT_THAT(IconDictionary::armorID_IconsDct, IsEmpty());
  EXPECT_THAT(IconDictionary::consumableID_IconsDct, IsEmpty());
  EXPECT_THAT(IconDictionary::statName_IconsDct, IsEmpty());
  EXPECT_THAT(IconDictionary::material_IconsDct, IsEmpty());
}

TEST_F(IconDictionaryTest, InitFillsEveryTable) {
  IconDictionary::Init();
  // The exact counts catch a row that was lost, or two rows with the same key that fell together.
  EXPECT_EQ(IconDictionary::weaponID_IconsDct.size(), 14u);
  EXPECT_EQ(IconDictionary::armorID_IconsDct.size(), 8u);
  EXPECT_EQ(IconDictionary::consumableID_IconsDct.size(), 28u);
  EXPECT_EQ(IconDictionary::statName_IconsDct.size(), 5u);
  EXPECT_EQ(IconDictionary::material_IconsDct.size(), 3u);

  // Sprite names keep their case and their differences from the ids.
  EXPECT_EQ(IconDictionary::weaponID_IconsDct.at("barbarian_club_02"), "Barbarian_club_02");
  // Similar ids do not follow one pattern: weapons.008 loses its s, weapons.011 keeps it, and
  // weapons.002 shares the sprite of weapons.011. A sprite name can therefore not be computed from
  // the id.
  EXPECT_EQ(IconDictionary::weaponID_IconsDct.at("weapons.008"), "weapon_008");
  EXPECT_EQ(IconDictionary::weaponID_IconsDct.at("weapons.011"), "weapons_011");
  EXPECT_EQ(IconDictionary::weaponID_IconsDct.at("weapons.002"), "weapons_011");
  EXPECT_EQ(IconDictionary::armorID_IconsDct.at("barbarian_set_05_b"), "5B");
  EXPECT_EQ(IconDictionary::consumableID_IconsDct.at("cons_potion_armor+"),
            "0087_Cloth_Chest_Armor_128");
  EXPECT_EQ(IconDictionary::consumableID_IconsDct.at("acc_attack2"), "0000_poisondagger_128");
  EXPECT_EQ(IconDictionary::consumableID_IconsDct.at("forge_stone_green_01"), "crystal3");

  // Movement speed has no icon, so at() would throw for it; callers have to test for the key
  // first.
  EXPECT_FALSE(IconDictionary::statName_IconsDct.contains(StatType::MovementSpeed));
  EXPECT_EQ(IconDictionary::statName_IconsDct.at(StatType::SkillPower), "stats_skills");
  // The colours' sprites are not numbered in the colours' order.
  EXPECT_EQ(IconDictionary::material_IconsDct.at(Material::Red), "Spinel Crystal01");
  EXPECT_EQ(IconDictionary::material_IconsDct.at(Material::Green), "Spinel Crystal03");
  EXPECT_EQ(IconDictionary::material_IconsDct.at(Material::Blue), "Spinel Crystal04");
}

TEST_F(IconDictionaryTest, InitAgainChangesNothingAndRestoresItsEntries) {
  IconDictionary::Init();
  // Copies, not references; otherwise the comparison after the second Init would set the table
  // against itself.
  const auto weapons = IconDictionary::weaponID_IconsDct;
  const auto consumables = IconDictionary::consumableID_IconsDct;
  // Init has to write over existing keys. An insert that skips keys already present would leave
  // "changed" in place.
  IconDictionary::weaponID_IconsDct["orc_sword"] = "changed";
  IconDictionary::Init();
  EXPECT_EQ(IconDictionary::weaponID_IconsDct, weapons);
  EXPECT_EQ(IconDictionary::consumableID_IconsDct, consumables);
}

// Runs without the runtime fixture, since the lookup needs neither scene nor Init.
TEST(GrelkUtilsTest, ItemIndexByKind) {
  struct Case {
    const char* id;
    int32_t index;
  };
  // The whole id decides, not its beginning: cons_potion_mana gives 9 and cons_potion_mana+ gives
  // 10, but cons_potion_mana_regen gives 0. As acc_hp and cons_potion_hp both give 1, a number
  // identifies an item just together with its kind.
  const Case cases[] = {
      // Numbers repeat across kinds.
      {"cons_potion_hp", 1},
      {"acc_hp", 1},
      {"SKILL_DASH", 1},
      {"acc_armor", 5},
      {"cons_potion_mana", 9},
      {"cons_potion_mana+", 10},
      {"cons_enchant_Speed", 13},
      {"SKILL_VAMPIRISM", 4},
      {"SKILSKILL_BERSERKERRAGEL_DASH", 5},
      // The first skill's number is the same as having none.
      {"SKILL_SLAM", 0},
      {"no_such_item", 0},
      {"", 0},
      {"cons_potion_mana_regen", 0},
      {"acc_hp2", 0},
      {"dwarf_axe_02", 0},
      {"barbarian_set_02", 0},
      {"forge_stone_red_01", 0},
      // Exact comparison only.
      {"CONS_POTION_HP", 0},
      {"cons_enchant_hp", 0},
      {" acc_hp", 0},
  };
  for (const Case& c : cases) {
    // The id is added to the message because equal results such as 0 occur in many rows and would
    // not show which one failed.
    EXPECT_EQ(GrelkUtils::GetItemIndex(c.id), c.index) << c.id;
  }
}

}  // namespace
}  // namespace tables_test
