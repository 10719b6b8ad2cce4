/*
 * Checks how the StatUpgrade screen turns spent stat points into whole steps of a stat, keeps them
 * between visits and reports leaving the screen. Each row pairs a buff with a number of points per
 * step, and both lists are indexed by row. StatUpButton adds pending points, ApplyButton saves
 * them and raises the hero's starting values, and opening the screen puts saved points back onto
 * the hero. The hero must exist with validated stats before Screen builds and activates the panel.
 * Messages to the camera object are collected in a shared list that the fixture clears.
 */
#include "game/ui/store/StatUpgrade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/stats/StatController.h"
#include "game/core/Profile.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// The list is static and outlives a single test, so the fixture's constructor empties it before
// anything can be heard.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Records the two ways of leaving the screen, in order, so that a test can tell going on to the
// next level from resuming play.
class NextListener : public engine::Behaviour {
  ENGINE_COMPONENT(NextListener, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"NextLevel", &NextListener::NextLevel}, {"ResumeGame", &NextListener::ResumeGame}});
  }
  void NextLevel() { Heard().push_back("NextLevel"); }
  void ResumeGame() { Heard().push_back("ResumeGame"); }
};

StatModifier Buff(StatType stat, StatModifierType kind, float amount) {
  StatModifier buff;
  buff.StatName = stat;
  buff.ModifierType = kind;
  buff.Amount = amount;
  return buff;
}

// Starting and current figures begin equal, so any later difference in a starting value comes from
// the screen.
StatController::StatEntry Entry(StatType stat, float value, float max) {
  StatController::StatEntry entry;
  entry.Name = stat;
  entry.StartingValue = value;
  entry.CurrentValue = value;
  entry.StartingMaxValue = max;
  entry.CurrentMaxValue = max;
  return entry;
}

class StatUpgradeTest : public testing_support::RuntimeFixture {
 protected:
  StatUpgradeTest() {
    Heard().clear();
    GameObject::Create("_Main Camera")->AddComponent<NextListener>();
    GameObject* hero = GameObject::Create("Hero");
    hero->set_tag("Player");
    stats_ = hero->AddComponent<StatController>();
    stats_->Stats = {Entry(StatType::Hp, 100.0f, 100.0f), Entry(StatType::Damage, 10.0f, 50.0f),
                     Entry(StatType::Armor, 2.0f, 20.0f), Entry(StatType::Mana, 30.0f, 30.0f),
                     Entry(StatType::SkillPower, 1.0f, 9.0f)};
    stats_->ValidateAllStats();
  }

  GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  StatUpgrade* Screen() {
    GameObject* root = GameObject::Create("StatUpgrade");
    // The root stays inactive while it is wired, so the component does not wake before its buffs,
    // points per step and widgets are in place. Activating it and stepping one frame then runs its
    // start-up.
    root->SetActive(false);
    StatUpgrade* screen = root->AddComponent<StatUpgrade>();
    screen->baseBuffs = {Buff(StatType::Hp, StatModifierType::AdditiveMaxValue, 25.0f),
                         Buff(StatType::Damage, StatModifierType::Additive, 5.0f),
                         Buff(StatType::Armor, StatModifierType::Additive, 1.0f),
                         Buff(StatType::Mana, StatModifierType::AdditiveMaxValue, 10.0f),
                         Buff(StatType::SkillPower, StatModifierType::Additive, 2.0f)};
    // Points per step by row, in the order of baseBuffs: Damage, row 1, needs 3 points for each
    // +5, and Armor, row 2, needs 2 for each +1.
    screen->pointsNeededToApply = {1, 3, 2, 1, 4};
    GameObject* list = Child(root, "list");
    for (int i = 0; i < 5; ++i) {
      GameObject* row = Child(list, "row" + std::to_string(i));
      Child(row, "plus")->AddComponent<UIButton>();
      Child(row, "label_stat")->AddComponent<UILabel>();
    }
    screen->statUpList = list;
    screen->statPointsLabel = Child(root, "points")->AddComponent<UILabel>();
    screen->applyButton = Child(root, "apply");
    screen->applyButton->AddComponent<UIButton>();
    screen->resetButton = Child(root, "reset");
    screen->resetButton->AddComponent<UIButton>();
    root->SetActive(true);
    StepFrames(1);
    return screen;
  }

  GameObject* Plus(StatUpgrade* screen, size_t row) {
    // statUpSlots is filled by the screen itself and not by the fixture, so this works only once
    // Screen has activated it. The name must match the child made there.
    return screen->statUpSlots[row]->transform()->Find("plus")->gameObject();
  }

  StatController* stats_ = nullptr;
};

TEST_F(StatUpgradeTest, PointsCountTowardsWholeStepsAcrossVisits) {
  Profile::AddStatPoints(5);
  StatUpgrade* screen = Screen();
  screen->StatUpButton(Plus(screen, 1));
  screen->StatUpButton(Plus(screen, 1));
  // Two of the three points needed give no step, so the value stays at 10, and green marks the row
  // as having pending points.
  EXPECT_EQ(screen->statUpLabels[1]->text(), "[00cc00]10");
  screen->ApplyButton();
  EXPECT_EQ(stats_->GetStatStartingValue(StatType::Damage), 10.0f);
  // The incomplete step is not lost: 2 is saved as spent, 5 - 2 = 3 points remain, and the label
  // turns white again.
  EXPECT_EQ(PlayerPrefs::GetInt("statPointSpent_Damage"), 2);
  EXPECT_EQ(Profile::statPoints(), 3);
  EXPECT_EQ(screen->statUpLabels[1]->text(), "[ffffff]10");

  screen->StatUpButton(Plus(screen, 1));
  // The pending point joins the 2 saved ones to complete a step, so the label previews 10 + 5 = 15
  // before anything is applied.
  EXPECT_EQ(screen->statUpLabels[1]->text(), "[00cc00]15");
  screen->ApplyButton();
  EXPECT_EQ(stats_->GetStatStartingValue(StatType::Damage), 15.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("statPointSpent_Damage"), 3);

  // A maximum row raises the maximum and the value alike.
  screen->StatUpButton(Plus(screen, 0));
  screen->ApplyButton();
  EXPECT_EQ(stats_->GetStatStartingMaxValue(StatType::Hp), 125.0f);
  EXPECT_EQ(stats_->GetStatStartingValue(StatType::Hp), 125.0f);
  // Four of the five points are spent by now. With one left and no level end announced, applying
  // sends no message.
  EXPECT_THAT(Heard(), ::testing::IsEmpty());
}

TEST_F(StatUpgradeTest, SavedPointsGoOntoTheNextHeroAsWholeSteps) {
  PlayerPrefs::SetInt("statPointSpent_Damage", 7);
  Screen();
  // 7 saved points at 3 per step make 2 whole steps, so 10 + 2 * 5 = 20; the seventh point adds
  // nothing yet. No button is pressed, as opening the screen is enough.
  EXPECT_EQ(stats_->GetStatStartingValue(StatType::Damage), 20.0f);
}

TEST_F(StatUpgradeTest, TheLastPointAtALevelsEndGoesOnAndCancelDuringPlayResumes) {
  Profile::AddStatPoints(1);
  StatUpgrade* screen = Screen();
  screen->CancelButton();
  EXPECT_THAT(Heard(), ::testing::ElementsAre("ResumeGame"));
  EXPECT_EQ(Profile::statPoints(), 1);

  // From here the screen counts as opened at a level's end, which is what turns the last apply
  // into NextLevel.
  screen->IsEndLevel();
  screen->StatUpButton(Plus(screen, 2));
  // Spending the single point on row 2 disables the plus button of another row too, since nothing
  // is left to spend.
  EXPECT_FALSE(Plus(screen, 3)->GetComponent<UIButton>()->isEnabled());
  EXPECT_EQ(screen->statPointsLabel->text(), "0");
  screen->ApplyButton();
  EXPECT_THAT(Heard(), ::testing::ElementsAre("ResumeGame", "NextLevel"));
}

TEST_F(StatUpgradeTest, ARowWithoutPointsPerStepIsReportedAndGivesNoSteps) {
  PlayerPrefs::SetInt("statPointSpent_Hp", 4);
  GameObject* root = GameObject::Create("StatUpgrade");
  root->SetActive(false);
  StatUpgrade* screen = root->AddComponent<StatUpgrade>();
  // Zero points per step cannot serve as a divisor. The row must be reported and yield no steps,
  // whether from the call below or from the 4 points saved for Hp.
  screen->pointsNeededToApply = {0, 1, 1, 1, 1};
  root->SetActive(true);
  // No frame is stepped here: the error is already logged by the time activation returns.
  EXPECT_THAT(Errors(), ::testing::Contains(::testing::HasSubstr("Row 0")));
  EXPECT_EQ(screen->CalculateTimesToApply(5, 0), 0);
  EXPECT_EQ(stats_->GetStatStartingValue(StatType::Hp), 100.0f);
}

}  // namespace
}  // namespace game_test
