#include "game/services/progress/AchievementsManager.h"

#include "game/core/Constants.h"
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
  constAchievementTargetStep = Constants::ACHIEVEMENTS_STEPS;
  constAchievementsID = Constants::ACHIEVEMENTS_IDs;
  constAchievementReward = Constants::ACHIEVEMENTS_REWARDS;
  constAchievementIsNormal = Constants::ACHIEVEMENTS_INCREMENTAL;
  maxSteps = Constants::ACHIEVEMENTS_MAX_STEP;
  achievementsIndex.clear();
  achievement.assign(achievementsLength, Achievement{});
  for (int32_t i = 0; i < achievementsLength; ++i) StartKey(kKeys[i], i, maxSteps);
}

void AchievementsManager::StartKey(const std::string& key, int32_t index, int32_t size) {
  achievementsIndex[key] = index;
  Achievement& entry = achievement.at(index);
  entry.kTag = tag;
  entry.debug = debug;
  entry.Init(size, key, constAchievementsID.at(index), constAchievementIsNormal.at(index),
             constAchievementTargetStep.at(index), constAchievementReward.at(index));
}

void AchievementsManager::AddToKey(const std::string& key, int32_t value, bool save, bool check) {
  achievement.at(achievementsIndex.at(key)).AddValue(value, save, check);
}

int32_t AchievementsManager::GetKeyValue(const std::string& key) const {
  return achievement.at(achievementsIndex.at(key)).m_Value;
}

int32_t AchievementsManager::GetIndexOfKey(const std::string& key) const {
  return achievementsIndex.at(key);
}

void AchievementsManager::RewardItem(const std::string& itemID, int32_t quant, int32_t gem) {
  (void)gem;
  const std::string key = itemID + "_QT";
  const int32_t stock = engine::PlayerPrefs::GetInt(key, 0);
  engine::PlayerPrefs::SetInt(
      key, static_cast<int32_t>(static_cast<uint32_t>(stock) + static_cast<uint32_t>(quant)));
}
