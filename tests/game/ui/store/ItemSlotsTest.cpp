/*
 * Exercises the three-slot consumable row of ItemSlots through its public calls, checking both the
 * items held and the values kept in PlayerPrefs. The fixture builds the hub, the hero and the row
 * first; a test then makes its cards with Potion and calls Started, which runs a frame with the
 * clock stopped. At time scale 0 a tap on a slot places the picked item, while after Play sets the
 * scale to 1 a tap uses the item in that slot. Saved data sits under keys made from the card's id:
 * the bare id for its state, and the id plus _SLOT or _QT.
 */
#include "game/ui/store/ItemSlots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/stats/StatController.h"
#include "game/core/Constants.h"
#include "game/core/items/StoreItem.h"
#include "game/services/progress/AchievementsManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;

// Receives both messages by name on the camera object; the bodies are empty, so they leave no
// trace in the results.
class SlotsHub : public engine::Behaviour {
  ENGINE_COMPONENT(SlotsHub, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"ShowItemSlots", &SlotsHub::ShowItemSlots}, {"UpdateGoldUI", &SlotsHub::Gold}});
  }
  void ShowItemSlots(bool show) { (void)show; }
  void Gold() {}
};

class ItemSlotsTest : public testing_support::RuntimeFixture {
 protected:
  ItemSlotsTest() {
    GameObject::Create("_Main Camera")->AddComponent<SlotsHub>();
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    GameObject* hero = GameObject::Create("Hero");
    hero->set_tag("Player");
    stats_ = hero->AddComponent<StatController>();
    StatController::StatEntry hp;
    hp.StartingValue = hp.CurrentValue = hp.StartingMaxValue = hp.CurrentMaxValue = 100.0f;
    stats_->Stats = {hp};
    stats_->ValidateAllStats();
    slots_ = GameObject::Create("ItemSlots")->AddComponent<ItemSlots>();
  }

  // A consumable card owned with `qt` units; `duration` above 0 makes it timed.
  StoreItem* Potion(const std::string& id, int32_t qt, float duration = 0.0f,
                    bool wholeLevel = false) {
    StoreItem* card = GameObject::Create(id + "_button")->AddComponent<StoreItem>();
    card->itemID = id;
    card->type = StoreItem::ItemType::Consumable;
    card->consumableQtMax = 99;
    card->consumableDuration = duration;
    card->consumableWholeLevel = wholeLevel;
    card->consumableIsPotion = true;
    card->consumableModifier.StatName = StatType::Hp;
    card->consumableModifier.Amount = 10.0f;
    // The owned quantity goes in as saved data, not onto the card, so a card made before the first
    // frame picks up its count the way a saved game would supply it.
    PlayerPrefs::SetInt(id + "_QT", qt);
    return card;
  }

  void Started() {
    Time::set_timeScale(0.0f);
    StepFrames(1);
  }

  void Play() {
    Time::set_timeScale(1.0f);
    StepFrames(1);
  }

  std::vector<std::string> Held() const {
    std::vector<std::string> ids;
    // An empty slot becomes an empty string instead of being skipped, so positions in the list
    // match slot numbers.
    for (const auto& item : slots_->equippedItems) ids.push_back(item ? item->itemID : "");
    return ids;
  }

  StatController* stats_ = nullptr;
  ItemSlots* slots_ = nullptr;
};

TEST_F(ItemSlotsTest, PickedItemsGoToTheLowestFreeSlotAndAFullRowGlows) {
  StoreItem* a = Potion("A", 2);
  StoreItem* b = Potion("B", 2);
  StoreItem* c = Potion("C", 2);
  StoreItem* d = Potion("D", 2);
  Started();
  // Filling slot 2 first leaves 0 and 1 free, which shows that the pick takes the lowest free slot
  // and not the one after the last filled.
  slots_->EquipConsumable(c, 2);
  slots_->SelectConsumable(a);
  EXPECT_THAT(Held(), ::testing::ElementsAre("A", "", "C"));
  EXPECT_EQ(PlayerPrefs::GetInt("A_SLOT"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("A"), "Equipped");
  // Still picked: a tap on a free slot moves it.
  slots_->SlotButtons(1);
  EXPECT_THAT(Held(), ::testing::ElementsAre("", "A", "C"));
  slots_->AutoEquipConsumable(b, false);
  slots_->AutoEquipConsumable(d, false);
  // B took slot 0, freed when A moved to 1. D then met a full row and was left out without
  // displacing anything.
  EXPECT_THAT(Held(), ::testing::ElementsAre("B", "A", "C"));
}

TEST_F(ItemSlotsTest, ATimedPotionWorksOnceUntilItsModifierRunsOut) {
  StoreItem* potion = Potion("P", 3, 2.0f);
  Started();
  slots_->EquipConsumable(potion, 0);
  Play();
  slots_->SlotButtons(0);
  slots_->SlotButtons(0);
  // Two taps on 3 units leave 2: the first uses one and the second is refused while the slot is in
  // use.
  EXPECT_EQ(potion->consumableCurrentQt, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("P_QT"), 2);
  EXPECT_TRUE(slots_->itemInUse[0]);
  // 2.5 seconds outlasts the potion's 2.0, so the slot is free again and the next tap brings the
  // count from 2 to 1.
  StepSeconds(2.5);
  EXPECT_FALSE(slots_->itemInUse[0]);
  slots_->SlotButtons(0);
  EXPECT_EQ(potion->consumableCurrentQt, 1);
}

TEST_F(ItemSlotsTest, EmptyingASlotInUseEndsItsWorkAndAnItemAtWorkDoesNotMove) {
  // A whole-level item with duration 0 has no time to run out, so its modifier stays until
  // something ends it.
  StoreItem* scroll = Potion("S", 3, 0.0f, true);
  Started();
  slots_->EquipConsumable(scroll, 0);
  Play();
  slots_->UseConsumable(0);
  ASSERT_TRUE(slots_->itemInUse[0]);
  ASSERT_EQ(stats_->modifiers.size(), 1u);

  slots_->EquipConsumable(scroll, 2);
  EXPECT_THAT(Held(), ::testing::ElementsAre("S", "", ""));
  EXPECT_TRUE(slots_->itemInUse[0]);

  slots_->UnequipConsumable(0);
  EXPECT_FALSE(slots_->itemInUse[0]);
  EXPECT_EQ(stats_->modifiers.size(), 0u);
  // A level start afterwards finds nothing left to end.
  slots_->NewGameStarted();
  EXPECT_EQ(stats_->modifiers.size(), 0u);
  // Using an empty slot does nothing.
  slots_->UseConsumable(0);
  // The count is 2 because of the single use above (3 - 1); emptying the slot gave nothing back.
  EXPECT_EQ(scroll->consumableCurrentQt, 2);
}

TEST_F(ItemSlotsTest, InSurvivalPlacingAndEmptyingSaveNothing) {
  StoreItem* potion = Potion("P", 3);
  // Saving a state beforehand makes a write visible: equipping or emptying would otherwise replace
  // "Owned".
  PlayerPrefs::SetString("P", "Owned");
  Started();
  Constants::gameMode = Constants::GAME_MODE::SURVIVAL;
  slots_->EquipConsumable(potion, 1);
  slots_->UnequipConsumable(1);
  EXPECT_EQ(PlayerPrefs::GetString("P"), "Owned");
  EXPECT_FALSE(PlayerPrefs::HasKey("P_SLOT"));
  // The mode is shared beyond this test's objects. The checks above are EXPECTs, which do not end
  // the test on failure, so this line is reached either way.
  Constants::gameMode = Constants::GAME_MODE::DUNGEON;
}

TEST_F(ItemSlotsTest, ASlotOutsideTheRowIsRefusedWithItsMessage) {
  StoreItem* potion = Potion("P", 1);
  Started();
  // Slots are numbered 0 to 2, so 3 is the first number past the row.
  slots_->EquipConsumable(potion, 3);
  EXPECT_THAT(Logged(), ::testing::Contains(
                            "(ItemSlots) Error: Trying to equip an item in an unusable slot(3)"));
  EXPECT_THAT(Held(), ::testing::ElementsAre("", "", ""));
}

}  // namespace
}  // namespace game_test
