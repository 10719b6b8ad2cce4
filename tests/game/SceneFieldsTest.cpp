// The game scene's components as a template file sets them up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/Profile.h"
#include "game/core/items/StoreItem.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Joins temporary content files with a running engine. Load() writes the text under Resources/ and
// loads it by its path without that folder or the extension; a refused template comes back as
// null, with the reason in Errors().
class SceneFields : public testing_support::TempContent, public testing_support::RuntimeFixture {
 protected:
  GameObject* Load(const std::string& text) {
    Write("Resources/Tests/level.json", text);
    return engine::Resources::Load("Tests/level");
  }
};

TEST_F(SceneFields, TheDungeonObjectCarriesItsSettings) {
  // Written before the level is loaded, because bossRooms names this template and the reference
  // has to resolve.
  Write("Resources/Prefabs/boss room.json", R"({"name": "boss room"})");
  // Enum fields are given both ways, by name ("Large", "Maze") and by number: 1 must arrive as
  // Small and 100 as Major. The room count of 30 is above the limit and must arrive as 25.
  // "Dungeon/exit room" is a path from the level's root to its own child.
  GameObject* level = Load(R"({"name": "Dungeon", "components": [
      {"type": "coDungeonGenerator", "m_dungeonSize": "Large", "m_roomCount": 30,
       "m_roomSizeMIN": 1, "m_roomSizeMAX": "Large", "m_corridors": "Maze", "m_twists": 100,
       "m_deadEnds": "Remove", "m_seed": 7},
      {"type": "csRuntimeGenerator", "debug": true, "seed": 12},
      {"type": "DungeonManager", "lightMaps": ["crypt_light", null],
       "worldsTextAsset": ["worlds/a.xml", "worlds/b.xml"],
       "exitRooms": ["Dungeon/exit room"], "bossRooms": [{"template": "Prefabs/boss room"}]},
      {"type": "Profile"}],
    "children": [{"name": "exit room"}]})");
  // Stops here on a refused template and prints the logged errors, since everything below
  // dereferences the level.
  ASSERT_NE(level, nullptr) << ::testing::PrintToString(Errors());

  const auto& settings = *level->GetComponent<coDungeonGenerator>();
  EXPECT_EQ(settings.m_dungeonSize, coDungeonGenerator::enDungeonSize::Large);
  EXPECT_EQ(settings.RoomCount(), 25);  // held to what the setter allows
  EXPECT_EQ(settings.m_roomSizeMIN, coDungeonGenerator::enRoomSize::Small);
  EXPECT_EQ(settings.m_roomSizeMAX, coDungeonGenerator::enRoomSize::Large);
  EXPECT_EQ(settings.m_corridors, coDungeonGenerator::enCorridors::Maze);
  EXPECT_EQ(settings.m_twists, coDungeonGenerator::enTwists::Major);
  EXPECT_EQ(settings.m_deadEnds, coDungeonGenerator::enDeadEnds::Remove);
  EXPECT_EQ(settings.m_seed, 7);

  const auto& driver = *level->GetComponent<csRuntimeGenerator>();
  EXPECT_TRUE(driver.debug);
  EXPECT_EQ(driver.seed, 12);
  EXPECT_EQ(driver.colors.size(), 11u);  // the palette a file leaves alone

  const auto& manager = *level->GetComponent<DungeonManager>();
  // The null entry keeps its place, so the list has two elements and later indices would not
  // shift.
  ASSERT_EQ(manager.lightMaps.size(), 2u);
  ASSERT_NE(manager.lightMaps[0], nullptr);
  EXPECT_EQ(manager.lightMaps[0]->name, "crypt_light");
  EXPECT_EQ(manager.lightMaps[1], nullptr);
  EXPECT_THAT(manager.worldsTextAsset, ElementsAre("worlds/a.xml", "worlds/b.xml"));
  ASSERT_EQ(manager.exitRooms.size(), 1u);
  // The reference must be the very child inside this level, not a copy of it.
  EXPECT_EQ(manager.exitRooms[0].get(), level->transform()->GetChild(0)->gameObject());
  ASSERT_EQ(manager.bossRooms.size(), 1u);
  // A "template" reference holds the loaded template itself, the same object that Resources::Load
  // returns for that path, not an instance of it.
  EXPECT_EQ(manager.bossRooms[0].get(), engine::Resources::Load("Prefabs/boss room"));
  EXPECT_NE(level->GetComponent<Profile>(), nullptr);
}

TEST_F(SceneFields, AStoreCardCarriesItsPricesAndForgeCosts) {
  // "type" at the top level of a component names its class, so the item's own field called type
  // has to go inside "fields". The per-level tables need five entries each, which is why
  // forgeUpgradeCost is filled up with empty objects.
  GameObject* card = Load(R"({"name": "card", "components": [
      {"type": "StoreItem", "fields": {"type": "Armor"}, "itemID": "sword_02", "itemIndex": 2,
       "starsToUnlock": 6, "itemCost": {"cost": 300, "currency": "Gem"},
       "upgradeCost": [{"cost": 10}, {"cost": 20}, {"cost": 30}, {"cost": 40}, {"cost": 50}],
       "forgeUpgradeCost": [
         {"goldCost": 100, "goldSuccessChance": 80, "gemCost": 5, "gemSuccessChance": 100,
          "materialCost": 2, "material": "Green"}, {}, {}, {}, {}],
       "statsToShow": [0], "m_ownedSprite": "button_owned", "consumableIsPotion": true}]})");
  ASSERT_NE(card, nullptr) << ::testing::PrintToString(Errors());
  const auto& item = *card->GetComponent<StoreItem>();
  EXPECT_EQ(item.itemID, "sword_02");
  EXPECT_EQ(item.type, StoreItem::ItemType::Armor);
  EXPECT_EQ(item.itemIndex, 2);
  EXPECT_EQ(item.starsToUnlock, 6);
  EXPECT_EQ(item.itemCost.cost, 300);
  EXPECT_EQ(item.itemCost.currency, ItemCost::CURRENCY_TYPE::Gem);
  EXPECT_EQ(item.upgradeCost[4].cost, 50);
  EXPECT_EQ(item.forgeUpgradeCost[0].goldCost, 100);
  EXPECT_EQ(item.forgeUpgradeCost[0].material, ItemForgeCost::UPGRADE_MATERIAL::Green);
  // An empty object counts as an entry and keeps its defaults, here a cost of 0.
  EXPECT_EQ(item.forgeUpgradeCost[1].goldCost, 0);
  EXPECT_EQ(item.statsToShow.size(), 1u);
  EXPECT_EQ(item.m_ownedSprite, "button_owned");
  // Absent from the JSON, so the component's own default must remain.
  EXPECT_EQ(item.m_lockedSprite, "button_disabled");
  EXPECT_TRUE(item.consumableIsPotion);
}

// A per-level table has one entry per level: a short one would leave levels unpriced.
TEST_F(SceneFields, APerLevelTableOfTheWrongLengthIsRefused) {
  // One bad field refuses the whole template: the result is null, not a card with that table
  // skipped. The message must name the field and both lengths, 5 expected and 1 found.
  EXPECT_EQ(Load(R"({"name": "card", "components": [
      {"type": "StoreItem", "upgradeCost": [{"cost": 10}]}]})"),
            nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0],
              HasSubstr("field \"upgradeCost\": expected a list of 5 entries, found 1"));
}

}  // namespace
