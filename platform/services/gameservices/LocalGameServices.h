#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/MainLoopQueue.h"
#include "platform/services/gameservices/GameServicesClient.h"

namespace services {

// A game-services client whose player account lives in "gameservices.json" in
// the player's data folder: the sign-in, achievement steps, event counts and
// best scores survive a restart. Increments count only while signed in, as the
// live service drops them otherwise. The quest side is driven from outside
// (AcceptQuest, CompleteQuest, ClaimMilestone), as a player using the service's
// own quest screen would.
class LocalGameServices : public GameServicesClient {
 public:
  // Reads the saved account, if any; an unreadable file is reported and ignored.
  LocalGameServices();

  void Authenticate() override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignOut() override;
  void IncrementAchievement(const std::string& achievementId, int32_t steps) override;
  void SubmitScore(const std::string& leaderboardId, int64_t score,
                   const std::string& scoreTag) override;
  void IncrementEvent(const std::string& eventId, uint32_t steps) override;
  void LoadAllEvents() override;
  void ShowAchievementsUI() override { screens_.push_back("achievements"); }
  void ShowLeaderboardsUI() override { screens_.push_back("leaderboards"); }
  void ShowQuestsUI() override { screens_.push_back("quests"); }

  // ---- test controls and the driver ----
  // The next sign-ins fail with this text (empty: they succeed).
  void set_signInFailure(std::string error) { signInFailure_ = std::move(error); }
  // The player signs out from the service's own screen.
  void SignOutFromService();
  void AcceptQuest(const Quest& quest);
  void CompleteQuest(const Quest& quest);
  void ClaimMilestone(const QuestMilestone& milestone);

  int64_t achievementSteps(const std::string& id) const;
  int64_t eventCount(const std::string& id) const;
  int64_t bestScore(const std::string& leaderboardId) const;
  const std::vector<std::string>& screens() const { return screens_; }
  static std::string Path();

 private:
  void Load();
  void Save() const;

  bool signedIn_ = false;
  std::string signInFailure_;
  std::map<std::string, int64_t> achievements_;
  std::map<std::string, int64_t> events_;
  std::map<std::string, int64_t> scores_;
  std::vector<std::string> screens_;
  Answerer answers_;
};

}  // namespace services
