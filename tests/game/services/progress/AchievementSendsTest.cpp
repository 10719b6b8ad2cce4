/*
 * Checks how progress on an achievement key is split into increments for the game service, and
 * that rewards and sent amounts stay consistent across sign-out, refresh and restart. The fixture
 * installs a recording client first; a test then starts the manager, changes a counter and reads
 * both the recorded sends and the manager's static achievement list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Constants.h"
#include "game/services/progress/AchievementsManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/gameservices/GameServicesClient.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Sent = std::vector<std::pair<int, int32_t>>;

// Keeps the increments by step of the gold-collected key.
class RecordingClient : public services::GameServicesClient {
 public:
  void Authenticate() override { signedIn = true; }
  bool IsSignedIn() const override { return signedIn; }
  void SignOut() override { signedIn = false; }
  // Translates the id back to its step under key 1. Ids of other keys match nothing and are
  // dropped, so sent stays empty for them.
  void IncrementAchievement(const std::string& id, int32_t steps) override {
    const auto& ids = Constants::ACHIEVEMENTS_IDs.at(1);
    for (size_t s = 0; s < ids.size(); ++s) {
      if (ids[s] == id) sent.emplace_back(static_cast<int>(s), steps);
    }
  }
  void SubmitScore(const std::string&, int64_t, const std::string&) override {}
  void IncrementEvent(const std::string&, uint32_t) override {}
  void LoadAllEvents() override {}
  void ShowAchievementsUI() override {}
  void ShowLeaderboardsUI() override {}
  void ShowQuestsUI() override {}
  bool signedIn = false;
  Sent sent;
};

class AchievementSendsTest : public testing_support::RuntimeFixture {
 protected:
  // Install takes ownership, so the raw pointer is taken before the move and is valid while this
  // client stays installed.
  AchievementSendsTest() {
    auto fake = std::make_unique<RecordingClient>();
    client = fake.get();
    services::GameServicesClient::Install(std::move(fake));
  }
  AchievementsManager& Start() {
    auto* made = engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>();
    made->Initialize();
    return *made;
  }
  static const Achievement& Gold() { return AchievementsManager::achievement.at(1); }
  // Sums over all sends because one step may be filled in several parts.
  int32_t SentTo(int step) const {
    int32_t total = 0;
    for (const auto& [s, n] : client->sent) total += s == step ? n : 0;
    return total;
  }
  RecordingClient* client = nullptr;
};

// The first five steps take 1000, 1000, 1000, 2000 and 2000. A gain of 5000 therefore fills four
// steps exactly, and 7500 fills five with 500 left for the sixth.
TEST_F(AchievementSendsTest, SignedInAStepIsSentAsItIsReachedSignedOutAtTheNextRefresh) {
  client->signedIn = true;
  AchievementsManager& manager = Start();
  manager.AddToKey("GoldColectCount", 5000, true, true);
  EXPECT_EQ(client->sent, (Sent{{0, 1000}, {1, 1000}, {2, 1000}, {3, 2000}}));
  EXPECT_EQ(Gold().m_ValueIncremented, 5000);

  // After this the list holds later sends alone. The refresh starts again at step 0 and repeats
  // full amounts, yet m_ValueIncremented ends at 7500, the counter's value, and not at the sum of
  // both rounds.
  client->sent.clear();
  client->signedIn = false;
  manager.AddToKey("GoldColectCount", 2500, true, true);
  EXPECT_THAT(client->sent, IsEmpty());
  EXPECT_EQ(Gold().m_Step, 5);
  client->signedIn = true;
  manager.RefreshAchievements();
  EXPECT_EQ(client->sent, (Sent{{0, 1000}, {1, 1000}, {2, 1000}, {3, 2000}, {4, 2000}, {5, 500}}));
  EXPECT_EQ(Gold().m_ValueIncremented, 7500);
}

// The refresh sends 600 of the first 1000. Adding 900 brings the counter to 1500, so step 0 may
// take just 400 more.
TEST_F(AchievementSendsTest, AStepNeverGetsMoreThanItsSizeAfterAMidStepRefresh) {
  client->signedIn = true;
  AchievementsManager& manager = Start();
  manager.AddToKey("GoldColectCount", 600, true, true);
  manager.RefreshAchievements();
  EXPECT_EQ(SentTo(0), 600);
  manager.AddToKey("GoldColectCount", 900, true, true);
  EXPECT_EQ(SentTo(0), 1000) << "the first achievement totals its step size";
  EXPECT_EQ(Gold().m_Step, 1);
}

TEST_F(AchievementSendsTest, ACounterSetBelowWhatWasSentSendsNothingNegative) {
  client->signedIn = true;
  AchievementsManager& manager = Start();
  manager.SetKey("TotalStarsCount", 35, true, true);
  manager.SetKey("TotalStarsCount", 0, true, true);
  // Setting the counter back to 0 does not take back steps that 35 stars had reached.
  EXPECT_EQ(AchievementsManager::achievement.at(8).m_Step, 3);
  manager.RefreshAchievements();
  const Achievement& stars = AchievementsManager::achievement.at(8);
  EXPECT_GE(stars.m_ValueIncremented, 0);
  EXPECT_LE(stars.m_ValueIncremented, stars.m_Value);
}

TEST_F(AchievementSendsTest, AKillStepSurvivesACrashWithoutPayingTwice) {
  PlayerPrefs::SetInt("Achievem.MonsterKillCount", 49);
  // Puts the starting count of 49 on the disk, so that one more kill reaches the target of 50.
  PlayerPrefs::Save();
  Start().AddToKey("MonsterKillCount", 1, false, true);
  // Whatever flush comes next commits the stone and the step together.
  PlayerPrefs::Save();
  // Values that were not saved are lost here, and the manager has to be created anew. It must find
  // step 1 next to the count of 50, or loading would pay the stone a second time.
  Restart();
  auto* again = engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>();
  again->Initialize();
  EXPECT_EQ(AchievementsManager::achievement.at(0).m_Step, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("material0", 0), 1);
}

}  // namespace
}  // namespace game_test
