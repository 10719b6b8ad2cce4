// The exit portal on a built level of the installed game scene: its clock,
// the star rule, the saved stars and the end of the level.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/core/hub/Globals.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/dungeon/flow/LevelFlowFixture.h"

namespace flow_test {
namespace {

struct StarCase {
  const char* name;
  int32_t totalAtStart;  // enemies announced when the portal learns its target
  int32_t percent;       // the level's kill target
  int32_t totalAtEnd;
  int32_t kills;
  int lateFrames;    // frames played past the completion time
  int pausedFrames;  // frames at time scale 0 before the end
  int32_t target;    // the kill target the portal keeps
  int32_t stars;
};

class PortalStarsTest : public LevelFlowFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(PortalStarsTest, RatesTheRun) {
  const StarCase& c = GetParam();
  PlayLevel(0);
  NextLevel& exit = portal();
  Globals::levelTotalEnemies = c.totalAtStart;
  portalObject().SendMessage("LevelEnemiesToKillReceiver", c.percent);
  EXPECT_EQ(exit.enemiesToKill, c.target);
  StepFrames(30);
  exit.levelCompletionTime = exit.currentLevelTime;
  StepFrames(c.lateFrames);
  engine::Time::set_timeScale(0.0f);
  StepFrames(c.pausedFrames);
  engine::Time::set_timeScale(1.0f);
  Globals::levelTotalEnemies = c.totalAtEnd;
  Globals::levelKills = c.kills;
  portalObject().SendMessage("EndLevel");
  EXPECT_EQ(exit.enemiesToKill, c.target);
  EXPECT_EQ(exit.enemiesKilled, c.kills);
  EXPECT_EQ(exit.finalCompletionTime, exit.currentLevelTime);
  EXPECT_EQ(SavedStars(), c.stars);
  EXPECT_TRUE(LevelEnded());
  EXPECT_TRUE(Globals::paused);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PortalStarsTest,
    ::testing::Values(StarCase{"HalfOfSevenIsThreeSoThreeKillsGiveTwo", 7, 50, 7, 3, 0, 0, 3, 2},
                      StarCase{"TwoKillsOfSevenGiveOne", 7, 50, 7, 2, 0, 0, 3, 1},
                      StarCase{"EveryKillExactlyInTimeGivesThree", 7, 50, 7, 7, 0, 0, 3, 3},
                      StarCase{"OneFrameLateGivesTwo", 7, 50, 7, 7, 1, 0, 3, 2},
                      StarCase{"NoEnemiesInTimeGivesThree", 0, 50, 0, 0, 0, 0, 0, 3},
                      StarCase{"NoEnemiesLateGivesTwo", 0, 50, 0, 0, 1, 0, 0, 2},
                      StarCase{"PausedTimeDoesNotCount", 4, 50, 4, 4, 0, 600, 2, 3},
                      StarCase{"LateAnnouncementsRaiseOnlyTheTotal", 4, 50, 10, 2, 0, 0, 2, 2},
                      StarCase{"EveryAnnouncedEnemyKilledLateStillTwo", 4, 50, 10, 10, 1, 0, 2, 2}),
    [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

class PortalTest : public LevelFlowFixture {};

TEST_F(PortalTest, AsksTheManagerForItsTimeAndTargetWhenItStarts) {
  PlayLevel(0);
  const DungeonManager::World::Dungeon& level = DungeonManager::worlds.at(0).dungeons.at(0);
  EXPECT_EQ(portal().levelCompletionTime, static_cast<float>(level.completionTime));
  EXPECT_FALSE(portal().loading);
  EXPECT_GT(portal().currentLevelTime, 0.0f);
  // The installed scene holds every object the portal and the teleport use.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(PortalTest, EndsOnceAndSavesOnlyBetterStars) {
  PlayLevel(0);
  const std::string key =
      DungeonManager::LevelKey(DungeonManager::indexOfDungeon, DungeonManager::worlds.at(0).id);
  engine::PlayerPrefs::SetInt(key, 3);
  Globals::levelTotalEnemies = 5;
  Globals::levelKills = 1;
  portalObject().SendMessage("EndLevel");
  EXPECT_TRUE(portal().loading);
  EXPECT_EQ(SavedStars(), 3);
  const float ended = portal().finalCompletionTime;
  // A second end, by message or by the hero walking in, changes nothing.
  engine::PlayerPrefs::SetInt(key, 0);
  engine::PlayerPrefs::SetInt("lastLevelResult", 0);
  StepFrames(10);
  portalObject().SendMessage("EndLevel");
  PutHeroInto(portalObject());
  StepFrames(3);
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_FALSE(LevelEnded());
  EXPECT_EQ(portal().finalCompletionTime, ended);
}

// The level's pieces are made in build order with the boss room last, and
// start in that order: every room's spawner has announced its enemies when the
// portal takes its kill target.
TEST_F(PortalTest, TheKillTargetCountsEveryRoomOfTheBuiltLevel) {
  PlayLevel(2);
  const auto spawners = engine::FindObjectsOfType<EnemySpawnPoint>();
  ASSERT_GT(spawners.size(), 1u);
  int32_t total = 0;
  for (const EnemySpawnPoint* spawner : spawners) total += spawner->totalEnemyQt;
  ASSERT_GT(total, 0);
  EXPECT_EQ(Globals::levelTotalEnemies, total);
  const int32_t percent = DungeonManager::worlds.at(0).dungeons.at(2).enemiesToKill;
  EXPECT_EQ(portal().enemiesToKill, percent * total / 100);
}

}  // namespace
}  // namespace flow_test
