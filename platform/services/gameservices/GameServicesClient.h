#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace services {

struct GameServicesEvent {
  std::string id;
  std::string name;
  int64_t count = 0;
};

struct QuestMilestone {
  std::string questId;
  std::string milestoneId;
  // Set with the quest in the service's console (the game reads a gold amount).
  std::string rewardData;
};

struct Quest {
  std::string id;
  std::string name;
  QuestMilestone currentMilestone;
};

// The game-services client: sign-in, achievements, leaderboards, events and
// quests, and the screens it shows over the game. Results and events arrive on
// the main loop; increments and submissions are not answered.
class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  static GameServicesClient& Current();
  static void Install(std::unique_ptr<GameServicesClient> service);

  virtual void Authenticate() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignOut() = 0;

  virtual void IncrementAchievement(const std::string& achievementId, int32_t steps) = 0;
  virtual void SubmitScore(const std::string& leaderboardId, int64_t score,
                           const std::string& scoreTag) = 0;
  virtual void IncrementEvent(const std::string& eventId, uint32_t steps) = 0;
  // Answers with allEventsLoaded.
  virtual void LoadAllEvents() = 0;

  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardsUI() = 0;
  virtual void ShowQuestsUI() = 0;

  base::Event<std::string> authenticationSucceeded;
  base::Event<std::string> authenticationFailed;
  base::Event<> userSignedOut;
  base::Event<std::vector<GameServicesEvent>> allEventsLoaded;
  base::Event<Quest> questAccepted;
  base::Event<Quest> questCompleted;
  base::Event<QuestMilestone> questMilestoneClaimed;
};

}  // namespace services
