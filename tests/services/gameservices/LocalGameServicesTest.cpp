#include "platform/services/gameservices/LocalGameServices.h"

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace {

using services::LocalGameServices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LocalGameServicesTest : public testing_support::RuntimeFixture {
 protected:
  // The step is part of signing in: the answer to Authenticate arrives in the next frame, and
  // counts sent before it would be dropped.
  void SignIn(LocalGameServices& client) {
    client.Authenticate();
    StepFrames(1);
  }
};

TEST_F(LocalGameServicesTest, SignInAnswersOnTheMainLoop) {
  LocalGameServices client;
  std::vector<std::string> told;
  client.authenticationSucceeded.Add([&](const std::string&) { told.push_back("in"); });
  client.authenticationFailed.Add([&](const std::string& e) { told.push_back("failed " + e); });
  client.userSignedOut.Add([&] { told.push_back("out"); });
  // Scripts the first attempt to fail with this reason, which is handed to authenticationFailed;
  // the second attempt goes through.
  client.set_signInFailure("cancelled");
  client.Authenticate();
  EXPECT_THAT(told, IsEmpty());
  StepFrames(1);
  client.set_signInFailure("");
  client.Authenticate();
  StepFrames(1);
  EXPECT_TRUE(client.IsSignedIn());
  client.SignOutFromService();
  StepFrames(1);
  EXPECT_THAT(told, ElementsAre("failed cancelled", "in", "out"));
  EXPECT_FALSE(client.IsSignedIn());
}

TEST_F(LocalGameServicesTest, CountsSurviveARestart) {
  {
    LocalGameServices client;
    client.IncrementEvent("EVENT_KILL", 3);  // signed out: dropped
    SignIn(client);
    client.IncrementEvent("EVENT_KILL", 2);
    client.IncrementEvent("EVENT_KILL", 5);
    client.IncrementAchievement("ACH_1", 4);
    client.SubmitScore("LB_KILLS", 70, "");
    client.SubmitScore("LB_KILLS", 50, "");  // lower than the best: kept out
  }
  // The first client was destroyed at the end of the block, so these values can come only from
  // what it stored. The event count is 2 + 5 = 7, as the 3 sent while signed out is not made up
  // later, and the best score stays at 70. The sign-in is restored too, without a new
  // Authenticate.
  LocalGameServices restarted;
  EXPECT_TRUE(restarted.IsSignedIn());
  EXPECT_EQ(restarted.eventCount("EVENT_KILL"), 7);
  EXPECT_EQ(restarted.achievementSteps("ACH_1"), 4);
  EXPECT_EQ(restarted.bestScore("LB_KILLS"), 70);
  std::vector<services::GameServicesEvent> loaded;
  restarted.allEventsLoaded.Add(
      [&](const std::vector<services::GameServicesEvent>& all) { loaded = all; });
  restarted.LoadAllEvents();
  StepFrames(1);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].count, 7);
}

TEST_F(LocalGameServicesTest, AnUnreadableAccountStartsSignedOutWithAnError) {
  // The temporary stream is closed at the end of this statement, so the broken text is on disk
  // before the client is built.
  std::ofstream(LocalGameServices::Path()) << "{ torn";
  LocalGameServices client;
  EXPECT_FALSE(client.IsSignedIn());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(LocalGameServicesTest, ScreensAndTheQuestDriver) {
  LocalGameServices client;
  std::vector<std::string> told;
  client.questAccepted.Add([&](const services::Quest& q) { told.push_back("accepted " + q.id); });
  client.questCompleted.Add([&](const services::Quest& q) { told.push_back("completed " + q.id); });
  client.questMilestoneClaimed.Add(
      [&](const services::QuestMilestone& m) { told.push_back("claimed " + m.rewardData); });
  client.ShowAchievementsUI();
  client.ShowQuestsUI();
  client.ShowLeaderboardsUI();
  // The milestone's last field is its reward data, and that is what the claim reports: "claimed
  // 150".
  const services::Quest quest{"Q1", "Slayer", {"Q1", "M1", "150"}};
  client.AcceptQuest(quest);
  client.CompleteQuest(quest);
  client.ClaimMilestone(quest.currentMilestone);
  // The driver calls only queue their events; one step then delivers all three in call order. No
  // sign-in is made in this test, and neither the quests nor the screens need one.
  EXPECT_THAT(told, IsEmpty());
  StepFrames(1);
  EXPECT_THAT(told, ElementsAre("accepted Q1", "completed Q1", "claimed 150"));
  EXPECT_THAT(client.screens(), ElementsAre("achievements", "quests", "leaderboards"));
}

}  // namespace
