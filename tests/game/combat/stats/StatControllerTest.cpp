/*
 * Tests how a stat's value comes out of its base, its range and the modifiers on it. Make fills
 * the entries on an inactive object and then activates it, so the controller validates and
 * calculates them as it wakes. Additive modifiers count as soon as they are added, while instant,
 * per-second and timed ones depend on stepped frames. The base and the calculated value are
 * checked separately, since they can differ. Several tests compare log messages word for word, so
 * the wording is part of what they hold fixed.
 */
#include "game/combat/stats/StatController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/combat/stats/StatModifierByLevel.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Entry = StatController::StatEntry;
using Kind = StatModifierType;

// The maximum comes before the minimum in the arguments. Just the starting figures are set; the
// calculated ones are left for the controller to work out.
Entry MakeEntry(StatType stat, float value, float max, float min = 0.0f,
                StatClampType clamp = StatClampType::RawFloat) {
  Entry entry;
  entry.Name = stat;
  entry.StartingValue = value;
  entry.MinValue = min;
  entry.StartingMaxValue = max;
  entry.ClampType = clamp;
  return entry;
}

// A duration of 0 means no expiry, which the per-second test relies on. The controller keeps the
// shared object itself, so a test holding the pointer sees it change.
std::shared_ptr<StatModifier> Mod(StatType stat, Kind kind, float amount, float duration = 0) {
  return std::make_shared<StatModifier>(stat, kind, amount, duration);
}

class StatControllerTest : public testing_support::RuntimeFixture {
 protected:
  // The entries are in place before the controller wakes, as a template sets them.
  StatController* Make(std::vector<Entry> stats, std::vector<StatModifier> defaults = {}) {
    GameObject* hero = GameObject::Create("Hero");
    hero->SetActive(false);
    auto* controller = hero->AddComponent<StatController>();
    controller->Stats = std::move(stats);
    controller->DefaultStatModifiers = std::move(defaults);
    // Waking happens inside this call, so validation messages are already in the log when Make
    // returns.
    hero->SetActive(true);
    return controller;
  }
};

TEST_F(StatControllerTest, RoundingRules) {
  struct Case {
    StatClampType clamp;
    float in;
    float out;
  };
  // Round sends halves to the even neighbour: 12.5 goes to 12, 13.5 to 14 and -2.5 to -2. Floor
  // goes downwards, not towards zero, so -0.5 becomes -1.
  const Case cases[] = {
      {StatClampType::Round, 12.5f, 12.0f}, {StatClampType::Round, 13.5f, 14.0f},
      {StatClampType::Round, -2.5f, -2.0f}, {StatClampType::Floor, 12.9f, 12.0f},
      {StatClampType::Floor, -0.5f, -1.0f}, {StatClampType::RawFloat, 1.25f, 1.25f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatController::ClampStatValue(c.clamp, c.in), c.out) << c.in;
  }
  // Bonuses count before the rounding.
  StatController* stats = Make({MakeEntry(StatType::Damage, 10, 100, 0, StatClampType::Round)});
  stats->AddModifier(Mod(StatType::Damage, Kind::Additive, 2.5f));
  // 10 + 2.5 = 12.5, which rounds to 12. Rounding the base first and adding afterwards would leave
  // 12.5.
  EXPECT_EQ(stats->GetStatValue(StatType::Damage), 12.0f);
}

TEST_F(StatControllerTest, AddingToTheBaseIsHeldToTheRange) {
  StatController* stats = Make({MakeEntry(StatType::Hp, 95, 100)});
  // 95 + 20 = 115 is held to 100. The held figure is also what is stored in the base, so the
  // excess 15 is not kept to absorb a later loss.
  EXPECT_EQ(stats->AddStatValue(StatType::Hp, 20), 100.0f);
  EXPECT_EQ(stats->GetStatStartingValue(StatType::Hp), 100.0f);
  EXPECT_EQ(stats->AddStatValue(StatType::Hp, -200), 0.0f);
  EXPECT_EQ(stats->GetStatStartingValue(StatType::Hp), 0.0f);
  // A minimum above the maximum still gives the minimum, never undefined.
  StatController* odd = Make({MakeEntry(StatType::Mana, 5, 1, 3)});
  // With a range of 3 to 1, the maximum first cuts 5 to 1 and the minimum then lifts it to 3. The
  // minimum must be applied last; std::clamp is undefined when the bounds are reversed.
  EXPECT_EQ(odd->AddStatValue(StatType::Mana, 0), 3.0f);
}

TEST_F(StatControllerTest, AnEqualCopyRemovesAnAdditiveBonus) {
  StatController* stats = Make({MakeEntry(StatType::Damage, 20, 100)});
  stats->AddModifier(Mod(StatType::Damage, Kind::Additive, 10));
  EXPECT_EQ(stats->GetStatValue(StatType::Damage), 30.0f);
  // A separate object with equal contents is enough, because removal compares values and not
  // addresses.
  stats->RemoveModifier(StatModifier(StatType::Damage, Kind::Additive, 10, 0));
  EXPECT_EQ(stats->GetStatValue(StatType::Damage), 20.0f);
  EXPECT_THAT(stats->modifiers, IsEmpty());
  // Removing what is not there changes nothing.
  stats->RemoveModifier(StatModifier(StatType::Damage, Kind::Additive, 10, 0));
  EXPECT_EQ(stats->GetStatValue(StatType::Damage), 20.0f);
}

TEST_F(StatControllerTest, InstantsApplyAtTheNextStepNewestFirst) {
  StatController* stats = Make({MakeEntry(StatType::Hp, 60, 100)});
  stats->AddModifier(Mod(StatType::Hp, Kind::Instant, 50));
  stats->AddModifier(Mod(StatType::Hp, Kind::Instant, -30, 5));
  // Adding an instant changes nothing yet; it waits for the next step.
  EXPECT_EQ(stats->GetStatValue(StatType::Hp), 60.0f);
  StepFrames(1);
  // -30 first (30), then +50 (80); the other order would clamp at 100 and give 70.
  EXPECT_EQ(stats->GetStatValue(StatType::Hp), 80.0f);
  // The second instant had a duration of 5 but is gone as well: an instant is applied once,
  // whatever its duration.
  EXPECT_THAT(stats->modifiers, IsEmpty());
}

TEST_F(StatControllerTest, TimedModifiersAllCountDownInTheFrameOneExpires) {
  StatController* stats = Make({MakeEntry(StatType::Armor, 0, 100)});
  // The amounts 1, 2 and 4 give a different sum for each combination, so the total tells which
  // modifiers are still active. This one is added between the other two, so its removal must not
  // make the walk skip a neighbour.
  auto shortOne = Mod(StatType::Armor, Kind::Additive, 1, 0.5f);
  auto a = Mod(StatType::Armor, Kind::Additive, 2, 2.0f);
  auto b = Mod(StatType::Armor, Kind::Additive, 4, 3.0f);
  stats->AddModifier(a);
  stats->AddModifier(shortOne);
  stats->AddModifier(b);
  EXPECT_EQ(stats->GetStatValue(StatType::Armor), 7.0f);
  // Two frames of 0.25 s. The short modifier runs out in the second, and 2 + 4 = 6 remains.
  StepSeconds(0.5, 0.25);
  EXPECT_EQ(stats->GetStatValue(StatType::Armor), 6.0f);
  // The caller's own objects count down.
  EXPECT_FLOAT_EQ(a->Duration, 1.5f);
  EXPECT_FLOAT_EQ(b->Duration, 2.5f);
  EXPECT_THAT(stats->modifiers, ElementsAre(a, b));
}

TEST_F(StatControllerTest, PerSecondModifiersTickOnTheControllersClock) {
  StatController* stats = Make({MakeEntry(StatType::Mana, 0, 100)});
  // Gathers 0.75 s before the modifier exists. The clock belongs to the controller, so this time
  // counts towards the first tick.
  StepFrames(3, 0.25);
  stats->AddModifier(Mod(StatType::Mana, Kind::AdditivePerSecond, 2));
  StepFrames(1, 0.25);  // 1.0 s gathered: not yet above one second
  EXPECT_EQ(stats->GetStatValue(StatType::Mana), 0.0f);
  // 1.25 s is above one second, so the modifier adds its 2.
  StepFrames(1, 0.25);
  EXPECT_EQ(stats->GetStatValue(StatType::Mana), 2.0f);
  // The time beyond the second was dropped: the next tick needs more than a second again.
  StepFrames(4, 0.25);
  // Four frames give exactly 1.0 s, which is not enough. Had the spare 0.25 s been carried over,
  // the sum would be 1.25 s and a tick would already show here.
  EXPECT_EQ(stats->GetStatValue(StatType::Mana), 2.0f);
  StepFrames(1, 0.25);
  EXPECT_EQ(stats->GetStatValue(StatType::Mana), 4.0f);
}

TEST_F(StatControllerTest, TheBaseStaysAboveAFallenMaximum) {
  StatController* stats = Make({MakeEntry(StatType::Hp, 100, 100)});
  StatModifier bonus(StatType::Hp, Kind::AdditiveMaxValue, 50, 0);
  stats->AddModifier(std::make_shared<StatModifier>(bonus));
  // The bonus lifts the maximum from 100 to 150, so the whole 50 fits into the base.
  EXPECT_EQ(stats->AddStatValue(StatType::Hp, 50), 150.0f);
  stats->RemoveModifier(bonus);
  // Losing the bonus limits the value that is read, but the base is left at 150.
  EXPECT_EQ(stats->GetStatValue(StatType::Hp), 100.0f);
  EXPECT_EQ(stats->GetStatStartingValue(StatType::Hp), 150.0f);
  // The change starts from the base, 150 - 10 = 140, and is then held to 100. The loss of 10
  // therefore does not show, and the base is back within the range.
  EXPECT_EQ(stats->AddStatValue(StatType::Hp, -10), 100.0f);
  EXPECT_EQ(stats->GetStatStartingValue(StatType::Hp), 100.0f);
}

TEST_F(StatControllerTest, MissingStatsReportAndReturnDefaults) {
  StatController* stats = Make({MakeEntry(StatType::Hp, 10, 100)});
  // Drops what was logged while the controller woke, as the lists below must match in full.
  ClearLog();
  EXPECT_EQ(stats->GetStatValue(StatType::Mana), 0.0f);
  EXPECT_EQ(stats->GetStatMaxValue(StatType::Mana), 0.0f);
  EXPECT_EQ(stats->GetStatStartingValue(StatType::Mana), 0.0f);
  EXPECT_EQ(stats->GetStatStartingMaxValue(StatType::Mana), 0.0f);
  // The getters above answer 0 for a missing stat, while the adding and calculating calls answer
  // -1.
  EXPECT_EQ(stats->AddStatValue(StatType::Mana, 1), -1.0f);
  EXPECT_EQ(stats->AddStatMaxValue(StatType::Mana, 1), -1.0f);
  EXPECT_EQ(stats->CalcStatValue(StatType::Mana), -1.0f);
  // The plain lookup returns null and logs nothing, so eight calls leave seven warnings.
  // AddStatValue and CalcStatValue warn under the name of GetStatValue.
  EXPECT_EQ(stats->GetStatEntry(StatType::Mana), nullptr);
  EXPECT_THAT(
      Warnings(),
      ElementsAre(
          "StatController::GetStatValue() - Tried to get a stat value for a stat that doesn't "
          "exist: Mana",
          "StatController::GetStatMaxValue() - Tried to get a stat value for a stat that doesn't "
          "exist: Mana",
          "StatController::GetStatStartingValue() - Tried to get a starting value for a stat that "
          "doesn't exist: Mana",
          "StatController::GetStatStartingMaxValue() - Tried to get a starting max value for a "
          "stat that doesn't exist: Mana",
          "StatController::GetStatValue() - Tried to get a stat value for a stat that doesn't "
          "exist: Mana",
          "StatController::AddStatMaxValue() - Tried to get a stat value for a stat that doesn't "
          "exist: Mana",
          "StatController::GetStatValue() - Tried to get a stat value for a stat that doesn't "
          "exist: Mana"));
  // Reported as an error, not a warning, and the modifier is not stored, so it cannot take effect
  // later.
  stats->AddModifier(Mod(StatType::Mana, Kind::Instant, 5));
  EXPECT_THAT(Errors(), ElementsAre("StatController::AddModifier() - Trying to add a modifier for "
                                    "a stat that doesn't exist! Stat: Mana"));
  EXPECT_THAT(stats->modifiers, IsEmpty());
}

TEST_F(StatControllerTest, ValidationReportsFaultsAndCorrectsNothing) {
  // Mana has its bounds reversed, with a minimum of 20 over a maximum of 10, and gives two
  // messages: one for the bounds and one for the starting value. The first Hp entry is valid and
  // gives none. Messages come in the order of the entries.
  Make({MakeEntry(StatType::Hp, 100, 100), MakeEntry(StatType::Mana, 0.5f, 10, 20),
        MakeEntry(StatType::Hp, 5, 10), MakeEntry(StatType::Armor, 150, 100)});
  EXPECT_THAT(Errors(),
              ElementsAre("StatController::ValidateAllStats() - Stat [Mana] has a MinValue > "
                          "MaxValue!",
                          "StatController::ValidateAllStats() - Stat [Mana] starting value of 0.5 "
                          "is not within the MinValue/MaxValue range of 20 -> 10",
                          "StatController::ValidateAllStats() - Stat [Hp] is in the Stats list "
                          "more than once!",
                          // The later duplicate is never computed, so its maximum stays 0.
                          "StatController::ValidateAllStats() - Stat [Hp] starting value of 5 is "
                          "not within the MinValue/MaxValue range of 0 -> 0",
                          "StatController::ValidateAllStats() - Stat [Armor] starting value of "
                          "150 is not within the MinValue/MaxValue range of 0 -> 100"));
}

TEST_F(StatControllerTest, DefaultModifiersAreCopiedOnCreation) {
  StatModifier speed(StatType::MovementSpeed, Kind::Additive, 1, 0);
  StatController* stats = Make({MakeEntry(StatType::MovementSpeed, 0, 10)}, {speed});
  EXPECT_EQ(stats->GetStatValue(StatType::MovementSpeed), 1.0f);
  ASSERT_EQ(stats->modifiers.size(), 1u);
  // The controller must work on its own copy. Modifiers count down in place, so sharing the object
  // would wear down the defaults themselves.
  EXPECT_NE(stats->modifiers[0].get(), &stats->DefaultStatModifiers[0]);
}

TEST_F(StatControllerTest, ByLevelRecords) {
  StatModifierByLevel buff(StatType::Damage, Kind::Additive, {1, 2, 3, 4, 5, 6, 7});
  // Seven amounts are given and the list is cut to five, one for each skill level.
  EXPECT_THAT(buff.Amount, ElementsAre(1, 2, 3, 4, 5));
  // The index counts from 0, so 2 picks the third amount, which is 3.
  auto modifier = buff.TransformToStatModifier(2, 4.0f);
  EXPECT_TRUE(modifier->Equals(
      std::make_shared<StatModifier>(StatType::Damage, Kind::Additive, 3.0f, 4.0f).get()));
  EXPECT_FALSE(modifier->Equals(nullptr));
  ClearLog();
  StatModifierByLevel copy = buff.Clone();
  // Clone logs its own name as an error even though the copy succeeds, so the log is cleared
  // before the call and checked after it.
  EXPECT_THAT(Errors(), ElementsAre("StatModifierByLevel.Clone()"));
  EXPECT_EQ(copy.Amount, buff.Amount);
}

}  // namespace
