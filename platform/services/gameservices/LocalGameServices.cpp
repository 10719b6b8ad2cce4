/*
 * Keeps a player account in memory and rewrites the whole JSON file after a change. Sign-out,
 * increments and scores act at once, whereas sign-in, event loading and quest reports run later
 * from answers_. Those queued callbacks read the account as it stands when they run, not when they
 * were requested.
 */
#include "platform/services/gameservices/LocalGameServices.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ServiceSlot.h"

namespace services {

GameServicesClient& GameServicesClient::Current() {
  return CurrentService<GameServicesClient, LocalGameServices>();
}

void GameServicesClient::Install(std::unique_ptr<GameServicesClient> service) {
  InstallService<GameServicesClient>(std::move(service));
}

namespace {

// Uses find rather than operator[], so asking about an unknown id gives 0 without adding an entry
// that would later be saved.
int64_t Find(const std::map<std::string, int64_t>& table, const std::string& id) {
  const auto it = table.find(id);
  return it == table.end() ? 0 : it->second;
}

// Tolerates damaged tables: a missing or non-object entry gives an empty map, and non-integer
// values are skipped. From {"a": 5, "b": "x"} only a = 5 survives.
std::map<std::string, int64_t> Counts(const nlohmann::json& file, const char* key) {
  std::map<std::string, int64_t> counts;
  const auto it = file.find(key);
  if (it == file.end() || !it->is_object()) return counts;
  for (const auto& [id, value] : it->items()) {
    if (value.is_number_integer()) counts[id] = value.get<int64_t>();
  }
  return counts;
}

}  // namespace

LocalGameServices::LocalGameServices() {
  Load();
}

std::string LocalGameServices::Path() {
  return engine::Application::persistentDataPath() + "/gameservices.json";
}

void LocalGameServices::Load() {
  std::ifstream in(Path(), std::ios::binary);
  // No file is the normal first run, so the defaults stand and nothing is logged.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object. The one
  // check below thus covers both broken text and valid JSON of the wrong kind.
  const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
  if (!file.is_object()) {
    engine::Debug::LogError("Game services: \"" + Path() +
                            "\" is not a saved account; starting signed out with none");
    return;
  }
  signedIn_ = file.value("signedIn", false);
  achievements_ = Counts(file, "achievements");
  events_ = Counts(file, "events");
  scores_ = Counts(file, "scores");
}

void LocalGameServices::Save() const {
  const nlohmann::json file = {{"signedIn", signedIn_},
                               {"achievements", achievements_},
                               {"events", events_},
                               {"scores", scores_}};
  // Written aside and renamed over, so a crash leaves the old account or the new.
  const std::string path = Path();
  const std::string temporary = path + ".tmp";
  engine::Application::EnsurePersistentDataPath();
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << file.dump(2) << '\n';
    // Flushing here brings out write errors before the rename, so a failed write leaves the
    // previous account file in place. The enclosing block closes the stream before the file is
    // renamed.
    if (!out.flush()) {
      engine::Debug::LogError("Game services: cannot write \"" + temporary + "\"");
      return;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    engine::Debug::LogError("Game services: cannot replace \"" + path + "\"");
  }
}

void LocalGameServices::Authenticate() {
  // Taken at the time of the call; changing the failure text afterwards affects only later
  // sign-ins.
  const std::string failure = signInFailure_;
  answers_.Answer([this, failure] {
    if (!failure.empty()) {
      authenticationFailed(failure);
      return;
    }
    // Signing in again skips the write but still reports success, so every request gets an answer.
    const bool changed = !signedIn_;
    signedIn_ = true;
    if (changed) Save();
    authenticationSucceeded("Local player");
  });
}

void LocalGameServices::SignOut() {
  // Takes effect at once and raises no userSignedOut; that event is kept for SignOutFromService.
  if (!signedIn_) return;
  signedIn_ = false;
  Save();
}

void LocalGameServices::SignOutFromService() {
  answers_.Answer([this] {
    // Checked when the callback runs, so a SignOut made in the meantime suppresses both the write
    // and the event.
    if (!signedIn_) return;
    signedIn_ = false;
    Save();
    userSignedOut();
  });
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int32_t steps) {
  // Refusing zero and negative steps means an increment can never lower a total.
  if (!signedIn_ || steps <= 0) return;
  achievements_[achievementId] += steps;
  Save();
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, int64_t score,
                                    const std::string& scoreTag) {
  (void)scoreTag;
  if (!signedIn_) return;
  // emplace stores a first score whatever its value, even a negative one. After that only a higher
  // one counts: with 100 stored, 80 or another 100 changes nothing and skips the write, while 120
  // replaces it.
  auto [it, added] = scores_.emplace(leaderboardId, score);
  if (!added && score <= it->second) return;
  it->second = score;
  Save();
}

void LocalGameServices::IncrementEvent(const std::string& eventId, uint32_t steps) {
  if (!signedIn_ || steps == 0) return;
  events_[eventId] += steps;
  Save();
}

void LocalGameServices::LoadAllEvents() {
  answers_.Answer([this] {
    std::vector<GameServicesEvent> loaded;
    // When signed out the answer still comes, with an empty list, so a waiting caller is not left
    // hanging. No separate names are stored, so the id serves as the name too.
    if (signedIn_) {
      for (const auto& [id, count] : events_) loaded.push_back({id, id, count});
    }
    allEventsLoaded(loaded);
  });
}

void LocalGameServices::AcceptQuest(const Quest& quest) {
  // The quest is captured by value because the caller's object may be gone when the callback runs.
  // Quest reports neither need a sign-in nor touch the saved account.
  answers_.Answer([this, quest] { questAccepted(quest); });
}

void LocalGameServices::CompleteQuest(const Quest& quest) {
  answers_.Answer([this, quest] { questCompleted(quest); });
}

void LocalGameServices::ClaimMilestone(const QuestMilestone& milestone) {
  answers_.Answer([this, milestone] { questMilestoneClaimed(milestone); });
}

int64_t LocalGameServices::achievementSteps(const std::string& id) const {
  return Find(achievements_, id);
}

int64_t LocalGameServices::eventCount(const std::string& id) const {
  return Find(events_, id);
}

// A result of 0 can mean either no score or a best score of 0.
int64_t LocalGameServices::bestScore(const std::string& leaderboardId) const {
  return Find(scores_, leaderboardId);
}

}  // namespace services
