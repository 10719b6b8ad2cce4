/*
 * Covers the skill shop: loading saved slots, buying and equipping the default skill, moving
 * skills among four slots and laying out the upgrade rows. The fixture creates the hero and an
 * inactive panel, and a test adds its skill cards and default before activating the panel, because
 * start-up reads them. A few frames later the shop is ready. Slots then compares the shop's own
 * list of ids with the skills the hero's controller holds, so the checks that use it cover both
 * sides.
 */
#include "game/ui/store/StoreSkill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/core/Profile.h"
#include "game/core/items/StoreItem.h"
#include "game/services/progress/AchievementsManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using State = StoreItem::State;

// A skill whose damage grows with the level and whose duration does not.
class GrowingSkill : public Skill {
  ENGINE_COMPONENT(GrowingSkill, Skill)

 public:
  GrowingSkill() {
    // One entry per level, with level 1 at index 0: level 4 reads 40 and the level after it 50.
    skillDamage.Amount = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f};
    manaCost.Amount = {5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
    skillDuration = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  }
};

class StoreSkillTest : public testing_support::RuntimeFixture {
 protected:
  StoreSkillTest() {
    GameObject* hero = GameObject::Create("Hero");
    hero->set_tag("Player");
    controller_ = hero->AddComponent<SkillController>();
    GameObject::Create("_Main Camera");
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    panel_ = GameObject::Create("01PanelSkills");
    // Inactive until the test activates it, so that cards, the default skill and saved values can
    // be set before start-up runs.
    panel_->SetActive(false);
    panel_->AddComponent<ItemUpgrade>();
    GameObject* rows = Child(panel_, "upgradeGrid");
    // The child names are looked up by the shop, so they must stay as written. Six rows give the
    // even count that the centring test relies on.
    for (int i = 0; i < 6; ++i) {
      GameObject* row = Child(rows, "row" + std::to_string(i));
      Child(row, "sprite_stat_icon")->AddComponent<UISprite>();
      Child(row, "label_value")->AddComponent<UILabel>();
      Child(row, "label_value_upgrade")->AddComponent<UILabel>();
    }
    store_ = panel_->AddComponent<StoreSkill>();
    store_->upgradeSkillStatsGrid = rows;
    store_->panelSkillUpgrade = Child(panel_, "panelUpgrade");
  }

  GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  GameObject* SkillCard(const std::string& id) {
    GameObject* card = Child(panel_, id + "_card");
    // The skill lives on its own child object, and the card's StoreItem points to it through
    // itemObject; the shop is handed the card, not the skill.
    GameObject* item = Child(card, id + "_skill");
    item->AddComponent<GrowingSkill>()->skillID = id;
    StoreItem* store = card->AddComponent<StoreItem>();
    store->type = StoreItem::ItemType::Skill;
    store->itemObject = item;
    return card;
  }

  std::vector<std::string> Slots() const {
    std::vector<std::string> ids;
    for (size_t i = 0; i < 4; ++i) {
      ids.push_back(store_->equippedSkillsID[i]);
      const Skill* held = controller_->equippedSkills[i].get();
      // An empty controller slot has to pair with an empty id. As an EXPECT, a mismatch is
      // reported and the remaining slots are still compared.
      EXPECT_EQ(held == nullptr ? std::string{} : held->skillID, store_->equippedSkillsID[i]);
    }
    return ids;
  }

  GameObject* panel_ = nullptr;
  StoreSkill* store_ = nullptr;
  SkillController* controller_ = nullptr;
};

TEST_F(StoreSkillTest, WithTheClockStoppedTheShopStillLoadsTheSavedSlotsAndBuysTheDefault) {
  PlayerPrefs::SetString("SKILL_A", "Equipped");
  PlayerPrefs::SetInt("SKILL_A_SLOT", 2);
  PlayerPrefs::SetString("SKILL_B", "Equipped");
  // Slots run from 0 to 3, so a saved 7 cannot be honoured: the skill is left out with a logged
  // message, and loading goes on with the others.
  PlayerPrefs::SetInt("SKILL_B_SLOT", 7);
  SkillCard("SKILL_A");
  SkillCard("SKILL_B");
  GameObject* slam = SkillCard("SKILL_SLAM");
  // A price of zero lets the default be bought with no currency set up, and it has no saved state,
  // so start-up has to buy it first.
  slam->GetComponent<StoreItem>()->itemCost = ItemCost(0, ItemCost::CURRENCY_TYPE::Gold);
  store_->defaultSelectedSkill = slam;
  // Stopped before activation, so start-up may not wait on scaled time; frames alone must carry it
  // to the end.
  engine::Time::set_timeScale(0.0f);
  panel_->SetActive(true);
  StepFrames(3);

  ASSERT_TRUE(store_->skillsStarted());
  // SKILL_A returns to its saved slot 2, and the default takes slot 0, the lowest one free.
  EXPECT_THAT(Slots(), ::testing::ElementsAre("SKILL_SLAM", "", "SKILL_A", ""));
  EXPECT_EQ(slam->GetComponent<StoreItem>()->currentState, State::Equipped);
  EXPECT_EQ(PlayerPrefs::GetInt("SKILL_SLAM_SLOT"), 0);
  EXPECT_THAT(
      Logged(),
      ::testing::Contains("(StoreSkill) Error loading equipped skill SKILL_B: Unusable slot (7)"));
}

TEST_F(StoreSkillTest, EquippingMovesASkillAndPushesTheHeldOneToAFreeSlotWhenAsked) {
  std::vector<GameObject*> cards;
  for (const char* id : {"S0", "S1", "S2", "S3", "S4"}) cards.push_back(SkillCard(id));
  store_->defaultSelectedSkill = cards[0];
  panel_->SetActive(true);
  StepFrames(2);

  store_->EquipSkill(3, cards[1]);
  // S1 already sits in slot 3. Equipping it again moves it, so slot 3 empties instead of holding a
  // second copy, and S0, the default held in slot 0, goes back to Owned and loses its saved slot.
  store_->EquipSkill(0, cards[1]);
  EXPECT_THAT(Slots(), ::testing::ElementsAre("S1", "", "", ""));
  EXPECT_EQ(cards[0]->GetComponent<StoreItem>()->currentState, State::Owned);
  EXPECT_FALSE(PlayerPrefs::HasKey("S0_SLOT"));

  store_->tryToFindNewSpotOnOverEquip = true;
  store_->EquipSkill(0, cards[2]);
  // With the flag on, S1 is pushed out of slot 0 by S2 but moves to slot 1, the first free one,
  // and its saved slot follows.
  EXPECT_THAT(Slots(), ::testing::ElementsAre("S2", "S1", "", ""));
  EXPECT_EQ(PlayerPrefs::GetInt("S1_SLOT"), 1);

  store_->tryToFindNewSpotOnOverEquip = false;
  store_->EquipSkill(2, cards[3]);
  store_->EquipSkill(3, cards[0]);
  // With the flag off, S4 simply replaces S1 in slot 1. The row is now full, which the last step
  // needs.
  store_->EquipSkill(1, cards[4]);
  EXPECT_THAT(Slots(), ::testing::ElementsAre("S2", "S4", "S3", "S0"));
  EXPECT_EQ(cards[1]->GetComponent<StoreItem>()->currentState, State::Owned);

  // All four full: a bought skill stays out and its details show.
  store_->AutoEquipSkill(cards[1]);
  EXPECT_THAT(Slots(), ::testing::ElementsAre("S2", "S4", "S3", "S0"));
  EXPECT_EQ(store_->StoreSkillState, StoreSkill::PanelStates::Details);
}

TEST_F(StoreSkillTest, UpgradeRowsSitInTheMiddleAndShowTheNextLevel) {
  GameObject* card = SkillCard("SKILL_UP");
  store_->defaultSelectedSkill = card;
  panel_->SetActive(true);
  StepFrames(2);
  StoreItem* item = card->GetComponent<StoreItem>();
  item->SetItemLevel(4);
  item->upgradeCost[4] = ItemCost(900, ItemCost::CURRENCY_TYPE::Gem);
  // Two stats over six rows leave four spare, two on each side, so rows 2 and 3 show. Four stats
  // later leave one on each side, so rows 1 to 4 show.
  item->statsToUpgrade = {ItemUpgrade::UpgradeType::SkillDamage,
                          ItemUpgrade::UpgradeType::SkillManaCost};
  store_->ShowUpgradeSkillPanel();
  ASSERT_EQ(store_->StoreSkillState, StoreSkill::PanelStates::Upgrade);
  std::vector<bool> shown;
  for (const auto& row : store_->upgradeSkillStats) shown.push_back(row->activeSelf());
  EXPECT_THAT(shown, ::testing::ElementsAre(false, false, true, true, false, false));
  // Row 2 holds the first stat, damage: 40 at the current level 4, and 50 for level 5.
  EXPECT_EQ(store_->upgradeSkillStatsLabel[2]->text(), "40");
  EXPECT_EQ(store_->upgradeSkillStatsUpgradeLabel[2]->text(), "50");

  item->statsToUpgrade.resize(4, ItemUpgrade::UpgradeType::SkillDamage);
  store_->ShowUpgradeSkillPanel();
  shown.clear();
  for (const auto& row : store_->upgradeSkillStats) shown.push_back(row->activeSelf());
  EXPECT_THAT(shown, ::testing::ElementsAre(false, true, true, true, true, false));

  // Level 5 is the last of the five entries, so there is no next level to show. Going to the
  // details first makes the refusal visible: the state has to stay there.
  item->SetItemLevel(5);
  store_->ShowDetailSkillPanel();
  store_->ShowUpgradeSkillPanel();
  EXPECT_EQ(store_->StoreSkillState, StoreSkill::PanelStates::Details);
}

}  // namespace
}  // namespace game_test
