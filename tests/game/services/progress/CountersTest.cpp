/*
 * Checks the saved achievement counters, the rewards paid as their steps are reached, and the
 * challenge counter. Tests seed PlayerPrefs before starting the manager, because Initialize reads
 * the saved values then; afterwards they compare the static achievement list, the item stock and
 * the stored keys. One test covers what happens when a service is created twice, for both counter
 * services and the shop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Profile.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/services/shop/IAP.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Leaves the manager to the tests, unlike a fixture that starts it in its constructor, so that a
// test can store counters first.
class AchievementsTest : public testing_support::RuntimeFixture {
 protected:
  // The counters as a new run finds them.
  AchievementsManager& Start() {
    auto* manager = GameObject::Create("Achievements")->AddComponent<AchievementsManager>();
    manager->Initialize();
    return *manager;
  }
  // Item stock is kept under the item's id plus "_QT"; an item never received reads as 0.
  static int32_t Stock(const std::string& item) { return PlayerPrefs::GetInt(item + "_QT", 0); }
  // Goes from key to position to entry; at() throws on an unknown key and so fails the test
  // instead of adding an entry.
  static const Achievement& Key(const std::string& key) {
    return AchievementsManager::achievement.at(AchievementsManager::achievementsIndex.at(key));
  }
};

// The position of a key is part of what is checked, since other code reaches entries by number,
// such as 0 for kills and 8 for stars.
TEST_F(AchievementsTest, TheNineKeysLoadTheirSavedCountersInOrder) {
  PlayerPrefs::SetInt("Achievem.GoldSpentCount", 1200);
  PlayerPrefs::SetInt("Achievem.GoldSpentCount.step", 1);
  AchievementsManager& manager = Start();
  EXPECT_EQ(manager.GetIndexOfKey("MonsterKillCount"), 0);
  EXPECT_EQ(manager.GetIndexOfKey("TotalStarsCount"), 8);
  EXPECT_EQ(manager.GetKeyValue("GoldSpentCount"), 1200);
  EXPECT_EQ(Key("GoldSpentCount").m_Step, 1);
  EXPECT_EQ(Key("GoldSpentCount").m_size, 9);
}

TEST_F(AchievementsTest, ReachingAStepPaysItsRewardOnce) {
  PlayerPrefs::SetInt("Achievem.MonsterKillCount", 49);
  AchievementsManager& manager = Start();

  // Read after the start, so the differences below count what the kills pay and nothing from
  // loading.
  const int32_t stones = Profile::material()[0];
  manager.AddToKey("MonsterKillCount", 1, false, true);
  // A forge stone goes to the wallet, which is what the forge reads.
  EXPECT_EQ(Profile::material()[0] - stones, 1);
  // The stone must not be in the item stock as well, or it would be paid in two places.
  EXPECT_EQ(Stock("forge_stone_red_01"), 0);
  EXPECT_EQ(Key("MonsterKillCount").m_Step, 1);
  // Reaching the step writes the counter with it, so a crash cannot pay it twice.
  EXPECT_EQ(PlayerPrefs::GetInt("Achievem.MonsterKillCount"), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("Achievem.MonsterKillCount.step"), 1);

  // Kill 51 reaches no target: the reward stays at one stone, and with the third argument false
  // the stored counter stays at 50.
  manager.AddToKey("MonsterKillCount", 1, false, true);
  EXPECT_EQ(Profile::material()[0] - stones, 1);
  // Other kills wait for the next save.
  EXPECT_EQ(PlayerPrefs::GetInt("Achievem.MonsterKillCount"), 50);
}

// The targets are 1000, 2000, 3000 and 5000, so one gain of 5000 pays four rewards. The fifth, an
// enchantment, needs 7000 and must stay unpaid.
TEST_F(AchievementsTest, AGainOverSeveralTargetsPaysEachStepInOrder) {
  AchievementsManager& manager = Start();
  manager.AddToKey("GoldColectCount", 5000, true, true);

  for (const char* reward :
       {"cons_potion_damage", "cons_potion_armor", "cons_potion_hp+", "cons_potion_power+"}) {
    EXPECT_EQ(Stock(reward), 1) << reward;
  }
  EXPECT_EQ(Stock("cons_enchant_HP"), 0);
  // Nothing reaches a game service that is not signed in.
  PlayerPrefs::Save();
  // The store is closed between saving and reading, so the checks below don't rest on values still
  // held open.
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Achievem.GoldColectCount"), 5000);
  EXPECT_EQ(PlayerPrefs::GetInt("Achievem.GoldColectCount.step"), 4);
  // Steps and rewards advance while signed out; the amount sent is kept apart and stays 0, which
  // lets a later refresh catch up.
  EXPECT_EQ(PlayerPrefs::GetInt("Achievem.GoldColectCount.incremented"), 0);
}

// Step 10 is past the last target, so the count still grows from 50 to 60 but nothing more is
// paid. For the other key the fourth argument is false, which leaves the step at 0 although 30 was
// added.
TEST_F(AchievementsTest, WithoutTheCheckOrPastTheLastStepNothingIsPaid) {
  PlayerPrefs::SetInt("Achievem.UpgradeGearCount", 50);
  PlayerPrefs::SetInt("Achievem.UpgradeGearCount.step", 10);
  AchievementsManager& manager = Start();

  manager.AddToKey("UpgradeGearCount", 10, true, true);
  manager.AddToKey("UpgradeSkillCount", 30, true, false);
  EXPECT_EQ(manager.GetKeyValue("UpgradeGearCount"), 60);
  EXPECT_EQ(Key("UpgradeGearCount").m_Step, 10);
  EXPECT_EQ(Key("UpgradeSkillCount").m_Step, 0);
  EXPECT_EQ(Stock("cons_enchant_HP"), 0);
}

TEST_F(AchievementsTest, OnlyTheNineKeysExist) {
  AchievementsManager& manager = Start();
  // The real key is spelled "GoldColectCount". The spelling here differs by one letter and must
  // throw, not start a new counter.
  EXPECT_THROW(manager.AddToKey("GoldCollectCount", 1, true, true), std::out_of_range);
}

// The game's services keep their first instance for the run; of the counters a
// later copy removes itself, while a later shop stays idle in its scene.
TEST_F(AchievementsTest, ALaterCopyOfACounterServiceDestroysItselfAndALaterShopStays) {
  auto* achievements = GameObject::Create("A1")->AddComponent<AchievementsManager>();
  auto* challenges = GameObject::Create("C1")->AddComponent<ChallengeManager>();
  auto* shop = GameObject::Create("S1")->AddComponent<IAP>();
  GameObject::Create("A2")->AddComponent<AchievementsManager>();
  GameObject::Create("C2")->AddComponent<ChallengeManager>();
  GameObject::Create("S2")->AddComponent<IAP>();
  // Gives the later copies a frame to leave the scene before they are looked up by name.
  StepFrames(1);

  EXPECT_EQ(AchievementsManager::instance.get(), achievements);
  EXPECT_EQ(ChallengeManager::instance.get(), challenges);
  EXPECT_EQ(IAP::instance.get(), shop);
  EXPECT_EQ(GameObject::Find("A2"), nullptr);
  EXPECT_EQ(GameObject::Find("C2"), nullptr);
  EXPECT_NE(GameObject::Find("S2"), nullptr);
}

class ChallengeTest : public testing_support::RuntimeFixture {
 protected:
  ChallengeTest() { GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>(); }
};

TEST_F(ChallengeTest, OnlyTheCurrentKindCountsButTheCounterIsWrittenEitherWay) {
  using Type = ChallengeManager::ChallengeType;
  // Both fields are static, so they are set after the component exists and start from known
  // values.
  ChallengeManager::type = Type::GoldCollected;
  ChallengeManager::counter = 100;

  ChallengeManager::instance->AddCount(250, static_cast<int32_t>(Type::GoldCollected));
  EXPECT_EQ(ChallengeManager::counter, 350);
  EXPECT_EQ(PlayerPrefs::GetInt("Challenge.counter"), 350);

  // Overwrites the 350 stored by the first call. Without this the last check would pass even if
  // the second call wrote nothing.
  PlayerPrefs::SetInt("Challenge.counter", 0);
  ChallengeManager::instance->AddCount(1, static_cast<int32_t>(Type::MonstersKilled));
  EXPECT_EQ(ChallengeManager::counter, 350);
  EXPECT_EQ(PlayerPrefs::GetInt("Challenge.counter"), 350);
}

}  // namespace
}  // namespace game_test
