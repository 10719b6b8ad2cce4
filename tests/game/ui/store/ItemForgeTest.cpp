/*
 * Checks the forge that raises an item's level for gold and stones: what it displays, what it
 * charges and how it drives the game clock. The fixture builds the panel and its rows, and Gear
 * supplies an equipped item with known buffs and costs. A test then sets the wallet, calls Init
 * with the item's card and presses the buttons. Order matters, because Init fills the labels from
 * the level, wallet and costs it finds at that moment. Several tests stop the clock first, since
 * the forge starts it for its effect and has to stop it again.
 */
#include "game/ui/store/ItemForge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/hero/ItemBuffs.h"
#include "game/core/Profile.h"
#include "game/core/items/StoreItem.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;
using Material = ItemForgeCost::UPGRADE_MATERIAL;

// Gives the main camera a handler for UpdateGoldUI, so that the message has a receiver there. The
// handler is empty because the tests read the gold from Profile.
class GoldListener : public engine::Behaviour {
  ENGINE_COMPONENT(GoldListener, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"UpdateGoldUI", &GoldListener::UpdateGoldUI}});
  }
  void UpdateGoldUI() {}
};

// The index into Amount is the item level, from 0 to 5, and each level adds 1. A base of 20 gives
// 22 at level 2 and 23 at level 3.
StatModifierByLevel Buff(StatType stat, float base) {
  StatModifierByLevel buff;
  buff.StatName = stat;
  buff.Amount = {base, base + 1, base + 2, base + 3, base + 4, base + 5};
  return buff;
}

class ItemForgeTest : public testing_support::RuntimeFixture {
 protected:
  ItemForgeTest() {
    GameObject::Create("_Main Camera")->AddComponent<GoldListener>();
    GameObject::Create("PopUp")->AddComponent<PopUpManager>();
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    GameObject* hero = GameObject::Create("Hero");
    hero->set_tag("Player");
    GameObject* root = GameObject::Create("ItemForge");
    // Inactive until the rows and labels are in place. The fixture does not fill the forge's own
    // row and stat lists, so the forge has to gather them from this grid.
    root->SetActive(false);
    forge_ = root->AddComponent<ItemForge>();
    GameObject* grid = Child(root, "grid");
    for (int i = 0; i < 3; ++i) {
      GameObject* row = Child(grid, "row" + std::to_string(i));
      Child(row, "stat_sprite")->AddComponent<UISprite>();
      Child(row, "stat_current_label")->AddComponent<UILabel>();
      Child(row, "stat_upgrade_label")->AddComponent<UILabel>();
    }
    forge_->forgeStatsGrid = grid;
    forge_->titleLabel = Child(root, "title")->AddComponent<UILabel>();
    forge_->materialLabel = Child(root, "material")->AddComponent<UILabel>();
    forge_->levelCurrentLabel = Child(root, "level")->AddComponent<UILabel>();
    forge_->levelUpgradeLabel = Child(root, "next")->AddComponent<UILabel>();
    forge_->goldButtonValue = Child(root, "goldValue")->AddComponent<UILabel>();
    forge_->goldButton = Child(root, "goldButton");
    forge_->okButton = Child(root, "okButton");
    root->SetActive(true);
  }

  GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  // An owned and worn weapon with `buffs`, started at `level`.
  StoreItem* Gear(StoreItem::ItemType type, std::vector<StatModifierByLevel> buffs, int32_t level) {
    GameObject* item = GameObject::Create("item");
    item->AddComponent<ItemBuffs>()->buffsByLevel = std::move(buffs);
    GameObject* button = GameObject::Create("card");
    StoreItem* card = button->AddComponent<StoreItem>();
    card->itemID = "GEAR";
    card->type = type;
    card->itemIndex = 2;
    card->itemObject = item;
    // One cost for each step up from levels 0 to 4, indexed by the level the item has now. A try
    // with gold costs 100 gold and 3 green stones, and the chance of 100 makes it succeed.
    for (int32_t i = 0; i < 5; ++i) {
      card->forgeUpgradeCost[static_cast<size_t>(i)] =
          ItemForgeCostEditor(100, 100.0f, 5, 50.0f, 3, Material::Green);
    }
    // Ownership and level are saved under the item's id before the frame step, so the card can
    // take them up when it starts, and equipping follows that.
    PlayerPrefs::SetString("GEAR", "Owned");
    PlayerPrefs::SetInt("GEAR_LEVEL", level);
    StepFrames(1);
    card->EquipItem();
    return card;
  }

  std::vector<bool> RowsShown() const {
    std::vector<bool> shown;
    for (const auto& row : forge_->forgeStatsList) shown.push_back(row->activeSelf());
    return shown;
  }

  float GridY() const { return forge_->forgeStatsGrid->transform()->localPosition().y; }

  ItemForge* forge_ = nullptr;
};

TEST_F(ItemForgeTest, StatRowsFollowTheBuffCountAndShowThisLevelAndTheNext) {
  StoreItem* three =
      Gear(StoreItem::ItemType::Weapon,
           {Buff(StatType::Damage, 10), Buff(StatType::Hp, 20), Buff(StatType::Armor, 30)}, 2);
  forge_->Init(three->gameObject());
  EXPECT_THAT(RowsShown(), ::testing::ElementsAre(true, true, true));
  // Row 1 is the Hp buff, 20 at its base: 22 for the current level 2 and 23 for the next.
  EXPECT_EQ(forge_->forgeCurrentStats[1]->text(), "22");
  EXPECT_EQ(forge_->forgeUpgradeStats[1]->text(), "23");
  EXPECT_EQ(GridY(), -42.0f);

  // Init must count the buffs afresh on the same item. Two rows move the grid to -60, while three
  // rows, or the single middle one, place it at -42.
  three->GetComponent<StoreItem>()->itemObject->GetComponent<ItemBuffs>()->buffsByLevel.pop_back();
  forge_->Init(three->gameObject());
  EXPECT_THAT(RowsShown(), ::testing::ElementsAre(true, true, false));
  EXPECT_EQ(GridY(), -60.0f);

  // An accessory takes its stat from accessoryModifier, so the two buffs still on the object are
  // ignored. One stat uses the middle row and shows 4 plus 2, or 6.
  three->type = StoreItem::ItemType::Accessory;
  three->accessoryModifier = Buff(StatType::Mana, 4);
  forge_->Init(three->gameObject());
  EXPECT_THAT(RowsShown(), ::testing::ElementsAre(false, true, false));
  EXPECT_EQ(forge_->forgeCurrentStats[1]->text(), "6");
  EXPECT_EQ(GridY(), -42.0f);
}

TEST_F(ItemForgeTest, TooFewStonesShowRedAndChargeNothing) {
  StoreItem* sword = Gear(StoreItem::ItemType::Weapon, {Buff(StatType::Damage, 1)}, 1);
  Profile::SetMaterial(Material::Green, 2);
  Profile::SetGold(1000);
  forge_->Init(sword->gameObject());
  // The owned count turns red when it is below the need, here 2 of 3. The colour tag is closed
  // before the slash, so the need stays white.
  EXPECT_EQ(forge_->materialLabel->text(), "[dd0000]2[ffffff]/3");
  forge_->GoldButton();
  EXPECT_EQ(Profile::gold(), 1000);
  EXPECT_EQ(sword->itemLevel, 1);
  EXPECT_TRUE(forge_->goldButton->activeSelf());
}

TEST_F(ItemForgeTest, ASuccessRunsTheClockForTheEffectAndOkShowsTheTopLevel) {
  StoreItem* sword = Gear(StoreItem::ItemType::Weapon, {Buff(StatType::Damage, 1)}, 4);
  Profile::SetMaterial(Material::Green, 9);
  Profile::SetGold(1000);
  // Stands for a game paused behind the store. The effect needs a running clock, so the scale must
  // go to 1 and return to 0 once the effect is over.
  Time::set_timeScale(0.0f);
  forge_->Init(sword->gameObject());
  forge_->GoldButton();
  EXPECT_EQ(sword->itemLevel, 5);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(forge_->okButton->activeSelf());
  EXPECT_EQ(forge_->titleLabel->text(), Localization::Get("STR_FORGE_SUCCESS"));
  StepSeconds(1.1);
  EXPECT_EQ(Time::timeScale(), 0.0f);

  forge_->OkButton();
  EXPECT_EQ(forge_->levelCurrentLabel->text(), "Level 5");
  EXPECT_EQ(forge_->levelUpgradeLabel->text(), Localization::Get("STR_MAX_LEVEL") + " Level");
  EXPECT_EQ(forge_->goldButtonValue->text(), Localization::Get("STR_MAX_LEVEL"));
  // Three of the 9 stones were spent. At level 5 there is no next step and so no cost, which the
  // dashes show in place of a number.
  EXPECT_EQ(forge_->materialLabel->text(), "6/--");
}

TEST_F(ItemForgeTest, AFailedRollKeepsThePaymentAndStrikesTheNextValues) {
  StoreItem* sword = Gear(StoreItem::ItemType::Weapon, {Buff(StatType::Damage, 1)}, 2);
  // Replaces the cost at index 2, the level this sword has, so its next try has a chance of 0 and
  // takes a single stone.
  sword->forgeUpgradeCost[2] = ItemForgeCostEditor(100, 0.0f, 5, 0.0f, 1, Material::Green);
  Profile::SetMaterial(Material::Green, 9);
  Profile::SetGold(1000);
  forge_->Init(sword->gameObject());
  // A chance of 0 succeeds only on a draw of exactly 0.
  engine::Random::InitState(7);
  forge_->GoldButton();
  // The checks below make sense only after a failed roll, so the test stops here if the roll
  // succeeded.
  ASSERT_EQ(sword->itemLevel, 2);
  EXPECT_EQ(Profile::gold(), 900);
  // After a failure the upgrade column repeats the present level in red: level 2, and a damage of
  // 1 plus 2, or 3, in the middle row.
  EXPECT_EQ(forge_->levelUpgradeLabel->text(), "[dd0000]Level 2");
  EXPECT_EQ(forge_->forgeUpgradeStats[1]->text(), "[dd0000]3");
  EXPECT_EQ(forge_->titleLabel->text(), Localization::Get("STR_FORGE_FAILED"));
}

TEST_F(ItemForgeTest, ClosingDuringTheEffectPausesTheOpenStoreButNotAResumedGame) {
  // An active object named Store is what tells the forge that the store is open, so closing the
  // forge must stop the clock again.
  GameObject* store = GameObject::Create("Store");
  StoreItem* sword = Gear(StoreItem::ItemType::Weapon, {Buff(StatType::Damage, 1)}, 1);
  Profile::SetMaterial(Material::Green, 9);
  Profile::SetGold(1000);
  Time::set_timeScale(0.0f);
  forge_->Init(sword->gameObject());
  forge_->GoldButton();
  ASSERT_EQ(Time::timeScale(), 1.0f);
  forge_->CancelButton();
  EXPECT_EQ(Time::timeScale(), 0.0f);

  // Cancelling hid the forge, so it is shown and filled again. The wallet covers a second try: two
  // tries take 6 of the 9 stones and 200 of the 1000 gold.
  forge_->gameObject()->SetActive(true);
  forge_->Init(sword->gameObject());
  forge_->GoldButton();
  ASSERT_EQ(Time::timeScale(), 1.0f);
  // The hub's resume: the clock runs, the store and then the forge go.
  store->SetActive(false);
  // The store is already hidden when the forge goes, so the forge must leave the clock running. In
  // the reverse order it would still find the store open and pause the resumed game.
  forge_->gameObject()->SetActive(false);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace game_test
