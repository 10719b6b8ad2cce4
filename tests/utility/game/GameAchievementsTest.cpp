#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/game/GameAchievements.h"
#include "utility/game/GameValues.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using Brumel::Game::GAAchievement;
using Brumel::Game::GameAchievements;
using Brumel::Game::GameValues;
using Brumel::Game::GVOperationType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Data = GameAchievements::GAAchievementData;

std::vector<std::string> Ids(const std::vector<GameAchievements::AchievementPtr>& list) {
  std::vector<std::string> ids;
  for (const auto& achievement : list) ids.push_back(achievement->id());
  return ids;
}

class GameAchievementsTest : public testing_support::RuntimeFixture {
 protected:
  GameAchievementsTest() {
    GameValues::DefineProperty("kills10", "kills", 0, GVOperationType::GreaterOrEqual, 10, 0);
    GameValues::DefineProperty("coins5", "coins", 0, GVOperationType::GreaterOrEqual, 5, 0);
    GameAchievements::DefineAchievement("hunter", "Hunter", "Kill ten", 1, {"kills10"});
    GameAchievements::DefineAchievement("rich", "ext.rich", "Rich", "Five coins", 2, {"coins5"});
    GameAchievements::DefineAchievement("both", "Both", "Both", 1, {"kills10", "coins5"});
  }
};

TEST_F(GameAchievementsTest, CompletedOnceAndReturnedOnlyThen) {
  GameValues::SetValue("kills", 10);
  EXPECT_THAT(Ids(GameAchievements::CheckCompleteAchievements()), ElementsAre("hunter"));
  EXPECT_THAT(Ids(GameAchievements::CheckCompleteAchievements()), IsEmpty());
  GameValues::SetValue("coins", 5);
  EXPECT_THAT(Ids(GameAchievements::CheckCompleteAchievements()), ElementsAre("rich", "both"));
  EXPECT_TRUE(GameAchievements::GetAchievements()[0]->achieved());
}

TEST_F(GameAchievementsTest, GroupFilterAndCallbacks) {
  GameValues::SetValue("kills", 10);
  GameValues::SetValue("coins", 5);
  std::vector<std::string> fired;
  const auto done = GameAchievements::CheckCompleteAchievements(
      1, [&](const GameAchievements::AchievementPtr& a) { fired.push_back(a->id()); });
  EXPECT_THAT(Ids(done), ElementsAre("hunter", "both"));
  EXPECT_THAT(fired, ElementsAre("hunter", "both"));
  EXPECT_THAT(Ids(GameAchievements::CheckCompleteAchievements(2, nullptr)), ElementsAre("rich"));
}

TEST_F(GameAchievementsTest, ConditionsStopAtTheFirstFailure) {
  GameValues::SetValue("coins", 5);
  EXPECT_THAT(Ids(GameAchievements::CheckCompleteAchievements(1)), IsEmpty());
  EXPECT_FALSE(GameAchievements::GetAchievements()[2]->achieved());
}

TEST_F(GameAchievementsTest, ResetLetsThemCompleteAgain) {
  GameValues::SetValue("kills", 10);
  GameValues::SetValue("coins", 5);
  EXPECT_EQ(GameAchievements::CheckCompleteAchievements().size(), 3u);
  GameAchievements::ResetAchievements();
  EXPECT_THAT(Ids(GameAchievements::CheckCompleteAchievements()),
              ElementsAre("hunter", "rich", "both"));
}

TEST_F(GameAchievementsTest, DataRoundTripAndOnlyOneMeansAchieved) {
  GameValues::SetValue("kills", 10);
  GameAchievements::CheckCompleteAchievements();
  const auto data = GameAchievements::GetData();
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0].achievementId(), "hunter");
  EXPECT_EQ(data[0].a, 1);
  EXPECT_EQ(data[1].a, 0);

  GameAchievements::SetData({Data("rich", true), Data("hunter", false)});
  const auto all = GameAchievements::GetAchievements();
  EXPECT_FALSE(all[0]->achieved());
  EXPECT_TRUE(all[1]->achieved());

  Data two("rich", true);
  two.a = 2;
  EXPECT_FALSE(two.achievementAchieved());
  GameAchievements::SetData({two});
  EXPECT_FALSE(all[1]->achieved());

  EXPECT_THROW(GameAchievements::SetData({Data("nobody", true)}), std::out_of_range);
}

TEST_F(GameAchievementsTest, DefinitionErrorsReachTheCaller) {
  EXPECT_THROW(GameAchievements::DefineAchievement("x", "X", "", 0, {"missing"}),
               std::out_of_range);
  EXPECT_THROW(GameAchievements::DefineAchievement("hunter", "H", "", 0, {"kills10"}),
               std::invalid_argument);
  EXPECT_EQ(GameAchievements::GetAchievements().size(), 3u);
}

TEST_F(GameAchievementsTest, ProgressAndText) {
  GameValues::SetValue("kills", 5);
  const auto all = GameAchievements::GetAchievements();
  EXPECT_FLOAT_EQ(all[2]->GetProgress(), 0.25f);
  EXPECT_EQ(all[0]->ToString(), "(Hunter[id:hunter  a:False p:50.00 %])");
  EXPECT_EQ(all[1]->ToString(), "(Rich[id:rich ext.rich a:False p:0.00 %])");
  EXPECT_EQ(GameAchievements::ToString(),
            "achievements:[(Hunter[id:hunter  a:False p:50.00 %])(Rich[id:rich ext.rich a:False "
            "p:0.00 %])(Both[id:both  a:False p:25.00 %])]");
  GAAchievement empty("e", "E", "", 0, {});
  EXPECT_TRUE(std::isnan(empty.GetProgress()));
}

TEST_F(GameAchievementsTest, InitTwiceWarnsInDebugAndKeepsTheFirst) {
  GameAchievements* first = GameAchievements::instance();
  GameAchievements other;
  EXPECT_EQ(other.Init(), first);
  EXPECT_THAT(Warnings(), IsEmpty());
  DebugU::set_enabled(true);
  ClearLog();
  EXPECT_EQ(other.Init(), first);
  EXPECT_THAT(Warnings(), ElementsAre("GameAchievements instance already initialized;"));
}

}  // namespace
}  // namespace utility_test
