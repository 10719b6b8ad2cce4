/*
 * Keeps achievements by id in one registry and tests them against conditions obtained from
 * GameValues. Defining an achievement looks its properties up by id, so those must be defined
 * beforehand. A check marks what it finds complete and returns just the newly completed ones,
 * while GetData and SetData carry the marks to and from saving records. The static functions work
 * on the object instance() returns, which is made on first use.
 */
#include "utility/game/GameAchievements.h"

#include <stdexcept>
#include <utility>

#include "platform/base/Format.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "utility/ActionExtensions.h"
#include "utility/DebugU.h"
#include "utility/game/GameValues.h"

namespace Brumel::Game {

GAAchievement::GAAchievement(std::string id, std::string name, std::string description,
                             uint16_t groupTag, std::vector<PropertyPtr> properties)
    : GAAchievement(std::move(id), std::string(), std::move(name), std::move(description), groupTag,
                    std::move(properties)) {}

GAAchievement::GAAchievement(std::string id, std::string otherId, std::string name,
                             std::string description, uint16_t groupTag,
                             std::vector<PropertyPtr> properties)
    : m_id(std::move(id)),
      m_otherId(std::move(otherId)),
      m_name(std::move(name)),
      m_description(std::move(description)),
      m_groupTag(groupTag),
      m_properties(std::move(properties)) {}

// An achievement already marked returns false, so a completion is reported once until
// SetAchieved(false) clears the mark. With an empty condition list the loop finds no failure and
// the first check completes it.
bool GAAchievement::CheckAchieved() {
  if (m_achieved) return false;
  bool all = true;
  for (const PropertyPtr& property : m_properties) {
    if (!property->achieved()) {
      all = false;
      break;
    }
  }
  m_achieved = all;
  return m_achieved;
}

// Conditions weigh the same: progress of 0.5 and 1.0 gives 0.75.
float GAAchievement::GetProgress() const {
  float sum = 0.0f;
  for (const PropertyPtr& property : m_properties) sum += property->progress();
  return sum / static_cast<float>(m_properties.size());
}

std::string GAAchievement::ToString() const {
  return "(" + m_name + "[id:" + m_id + " " + m_otherId + " a:" + base::ToString(m_achieved) +
         " p:" + base::ToString(GetProgress(), "P") + "])";
}

// This pointer does not own its object. A registry registered through its own Init() belongs to
// whoever made it; just the one made by instance() is held in m_made.
GameAchievements* GameAchievements::m_instance = nullptr;
std::unique_ptr<GameAchievements> GameAchievements::m_made;

namespace {
const engine::StaticsRegistration kReset{"GameAchievements", [] {
                                           // Cleared before the owner is reset, so the pointer
                                           // never refers to an object under destruction.
                                           GameAchievements::m_instance = nullptr;
                                           GameAchievements::m_made.reset();
                                         }};
}  // namespace

GameAchievements::~GameAchievements() {
  // A registry that goes away must not stay registered.
  if (m_instance == this) m_instance = nullptr;
}

GameAchievements* GameAchievements::instance() {
  if (m_instance == nullptr) {
    auto made = std::make_unique<GameAchievements>();
    // Init() stores the raw pointer, which stays valid when ownership moves to m_made, since
    // moving a unique_ptr leaves the object where it is.
    made->Init();
    m_made = std::move(made);
  }
  return m_instance;
}

// A second object does not replace the registered one: it gets the existing pointer back, with a
// warning when DebugU is enabled.
GameAchievements* GameAchievements::Init() {
  if (m_instance == nullptr) {
    m_achievements.clear();
    m_instance = this;
  } else if (DebugU::enabled()) {
    engine::Debug::LogWarning("GameAchievements instance already initialized;");
  }
  return m_instance;
}

void GameAchievements::Add(AchievementPtr achievement) {
  GameAchievements* registry = instance();
  // Copied because the achievement is moved into the call below, while the error message still
  // needs the id.
  const std::string id = achievement->id();
  if (!registry->m_achievements.try_emplace(id, std::move(achievement)).second) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
  }
}

// GetProperties throws on an unknown property id before Add runs, so a failed definition registers
// nothing.
void GameAchievements::DefineAchievement(const std::string& id, const std::string& name,
                                         const std::string& description, uint16_t groupTag,
                                         const std::vector<std::string>& properties) {
  Add(std::make_shared<GAAchievement>(id, name, description, groupTag,
                                      GameValues::GetProperties(properties)));
}

void GameAchievements::DefineAchievement(const std::string& id, const std::string& otherId,
                                         const std::string& name, const std::string& description,
                                         uint16_t groupTag,
                                         const std::vector<std::string>& properties) {
  Add(std::make_shared<GAAchievement>(id, otherId, name, description, groupTag,
                                      GameValues::GetProperties(properties)));
}

std::vector<GameAchievements::AchievementPtr> GameAchievements::CheckCompleteAchievements() {
  return CheckCompleteAchievements(0);
}

// Checking changes state: calling this twice in a row with the same group returns an empty list
// the second time, as the completed ones are then marked.
std::vector<GameAchievements::AchievementPtr> GameAchievements::CheckCompleteAchievements(
    uint16_t groupTag) {
  std::vector<AchievementPtr> completed;
  for (const auto& [id, achievement] : instance()->m_achievements) {
    if (groupTag != 0 && achievement->groupTag() != groupTag) continue;
    if (achievement->CheckAchieved()) completed.push_back(achievement);
  }
  return completed;
}

std::vector<GameAchievements::AchievementPtr> GameAchievements::CheckCompleteAchievements(
    uint16_t groupTag, const std::function<void(const AchievementPtr&)>& onComplete) {
  // The whole check finishes before the first callback, so each callback sees the marks of all
  // achievements completed with it. The loop runs over a separate list, not the registry's map.
  std::vector<AchievementPtr> completed = CheckCompleteAchievements(groupTag);
  for (const AchievementPtr& achievement : completed)
    ActionExtensions::Fire(onComplete, achievement);
  return completed;
}

std::vector<GameAchievements::AchievementPtr> GameAchievements::GetAchievements() {
  std::vector<AchievementPtr> all;
  for (const auto& [id, achievement] : instance()->m_achievements) all.push_back(achievement);
  return all;
}

// Clears the marks but leaves the counters alone, so an achievement whose conditions still hold is
// reported again by the next check.
void GameAchievements::ResetAchievements() {
  for (const auto& [id, achievement] : instance()->m_achievements) achievement->SetAchieved(false);
}

// Works on this object's own map rather than going through instance(), and sets the mark without
// testing the conditions.
void GameAchievements::SetAchievementValue(const std::string& id, bool value) {
  const auto found = m_achievements.find(id);
  if (found == m_achievements.end()) {
    throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
  }
  found->second->SetAchieved(value);
}

std::vector<GameAchievements::GAAchievementData> GameAchievements::GetData() {
  std::vector<GAAchievementData> data;
  for (const auto& [id, achievement] : instance()->m_achievements) {
    data.emplace_back(id, achievement->achieved());
  }
  return data;
}

// The achievements must be defined before loading. An unknown id throws and ends the loop with the
// earlier records already applied; achievements without a record keep their mark. Only a stored 1
// counts as achieved.
void GameAchievements::SetData(const std::vector<GAAchievementData>& data) {
  GameAchievements* registry = instance();
  for (const GAAchievementData& record : data)
    registry->SetAchievementValue(record.i, record.a == 1);
}

std::string GameAchievements::ToString() {
  std::string text = "achievements:[";
  for (const auto& [id, achievement] : instance()->m_achievements) text += achievement->ToString();
  return text + "]";
}

}  // namespace Brumel::Game
