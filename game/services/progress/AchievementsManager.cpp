/*
 * Keeps the registry of lifetime counters and passes each call on to the Achievement found under
 * its key. Initialize must run before any counter is used: it copies the constants into class-wide
 * tables, and StartKey then builds the entries from them. Lookups go from key to index to entry,
 * so both containers have to stay in step. The entries pay their step rewards back through
 * RewardItem and count their service calls in total_GPS_Calls.
 */
#include "game/services/progress/AchievementsManager.h"

#include <algorithm>

#include "game/core/Constants.h"
#include "game/services/shop/ShopGoods.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(AchievementsManager);

namespace {

// Registry order: row i of every achievements table of the constants.
const std::array<std::string, AchievementsManager::achievementsLength> kKeys = {
    "MonsterKillCount",    "GoldColectCount",   "GoldSpentCount",
    "UpgradeGearCount",    "UpgradeSkillCount", "PotionsUsedCount",
    "ScrollRuneUsedCount", "ThreeStarsCount",   "TotalStarsCount"};

// The containers are class-wide and outlive the manager object, so they are emptied here; until
// Initialize runs again, lookups by key throw.
const engine::StaticsRegistration kReset{"AchievementsManager", [] {
                                           AchievementsManager::instance = nullptr;
                                           AchievementsManager::achievementsIndex.clear();
                                           AchievementsManager::achievement.clear();
                                           AchievementsManager::tag.clear();
                                           AchievementsManager::constAchievementsID.clear();
                                           AchievementsManager::constAchievementReward.clear();
                                           AchievementsManager::constAchievementTargetStep.clear();
                                           AchievementsManager::constAchievementIsNormal.clear();
                                           AchievementsManager::maxSteps = 0;
                                           AchievementsManager::debug = false;
                                           AchievementsManager::total_GPS_Calls = 0;
                                         }};

}  // namespace

void AchievementsManager::Awake() {
  if (instance) {
    // A second manager, for instance after the boot scene loads again, removes its whole object
    // and leaves the first one in charge.
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void AchievementsManager::Initialize() {
  debug = Constants::ACHIEVEMENT_DEBUG;
  total_GPS_Calls = 0;
  tag = Constants::ACHIEVEMENTS_KEY_TAG;
  // The tables are copied before the loop below because StartKey reads its row from these members,
  // not from the constants.
  constAchievementTargetStep = Constants::ACHIEVEMENTS_STEPS;
  constAchievementsID = Constants::ACHIEVEMENTS_IDs;
  constAchievementReward = Constants::ACHIEVEMENTS_REWARDS;
  constAchievementIsNormal = Constants::ACHIEVEMENTS_INCREMENTAL;
  maxSteps = Constants::ACHIEVEMENTS_MAX_STEP;
  achievementsIndex.clear();
  // Entries start blank and read their saved values in Init, so running this again drops progress
  // that was not yet written to the preferences.
  achievement.assign(achievementsLength, Achievement{});
  // maxSteps goes in as the index of the last step, not as a count. The step arrays hold ten
  // entries, so it may be 9 at most.
  for (int32_t i = 0; i < achievementsLength; ++i) StartKey(kKeys[i], i, maxSteps);
}

void AchievementsManager::StartKey(const std::string& key, int32_t index, int32_t size) {
  achievementsIndex[key] = index;
  Achievement& entry = achievement.at(index);
  // Has to precede Init, which builds the names of the saved values from the tag: tag +
  // "MonsterKillCount" for the counter, and the same with ".step" for its step.
  entry.kTag = tag;
  entry.debug = debug;
  entry.Init(size, key, constAchievementsID.at(index), constAchievementIsNormal.at(index),
             constAchievementTargetStep.at(index), constAchievementReward.at(index));
  // Sends only when the client already reports a signed-in player.
  entry.RefreshAchievement();
}

void AchievementsManager::AddToKey(const std::string& key, int32_t value, bool save, bool check) {
  // With check set, a single call can pass several steps. For targets 10 and 50, a counter going
  // from 5 to 60 pays both rewards.
  achievement.at(achievementsIndex.at(key)).AddValue(value, save, check);
}

void AchievementsManager::SetKey(const std::string& key, int32_t value, bool save, bool check) {
  achievement.at(achievementsIndex.at(key)).SetValue(value, save, check);
}

void AchievementsManager::Save() {
  for (Achievement& entry : achievement) entry.Save();
  // The entries only write their values; this single flush after the loop commits them together.
  engine::PlayerPrefs::Save();
}

void AchievementsManager::RefreshAchievements() {
  for (Achievement& entry : achievement) entry.RefreshAchievement();
  // Sending changes the amounts recorded as sent, so they are stored at once. The save runs even
  // when nobody is signed in.
  Save();
}

int32_t AchievementsManager::GetKeyValue(const std::string& key) const {
  return achievement.at(achievementsIndex.at(key)).m_Value;
}

int32_t AchievementsManager::GetKeyValue(int32_t index) const {
  // A negative index turns into a huge size_t in the cast, so at() throws instead of reading
  // before the first entry.
  return achievement.at(static_cast<size_t>(index)).m_Value;
}

int32_t AchievementsManager::GetKeySubimited(const std::string& key) const {
  return achievement.at(achievementsIndex.at(key)).m_subimited;
}

int32_t AchievementsManager::GetKeySubimited(int32_t index) const {
  return achievement.at(static_cast<size_t>(index)).m_subimited;
}

void AchievementsManager::SetSubimitedKey(const std::string& key, int32_t value) {
  // False means the value is set in memory only, and Save() does not write it either.
  achievement.at(achievementsIndex.at(key)).SerSubimitedValue(value, false);
}

int32_t AchievementsManager::GetIndexOfKey(const std::string& key) const {
  return achievementsIndex.at(key);
}

std::string AchievementsManager::GetKeyOfIndex(int32_t index) const {
  // Reads the fixed key list, so unlike GetIndexOfKey it works before Initialize.
  return kKeys.at(static_cast<size_t>(index));
}

std::string AchievementsManager::Debugging() const {
  std::string text = "Count " + std::to_string(achievement.size());
  for (const Achievement& entry : achievement) {
    // A finished counter stands at m_size + 1, past its last target. With m_size 9, step 10 is
    // clamped to 9 and the line shows the final target.
    const int32_t step = std::clamp(entry.m_Step, 0, entry.m_size);
    text += "\n" + entry.kTag + entry.m_Key + " - s:" + std::to_string(entry.m_Step) +
            " v:" + std::to_string(entry.m_Value) + "/" +
            std::to_string(entry.m_StepTarget.at(static_cast<size_t>(step)));
    if (entry.m_Incremental) text += " i:" + std::to_string(entry.m_ValueIncremented);
  }
  return text + "\nTotal Calls " + std::to_string(total_GPS_Calls);
}

void AchievementsManager::RewardItem(const std::string& itemID, int32_t quant, int32_t gem) {
  (void)gem;
  // Called by CheckAchievement before it advances the step, inside its save group, so goods and
  // step are committed together.
  ShopGoods::CreditItem(itemID, quant);
}
