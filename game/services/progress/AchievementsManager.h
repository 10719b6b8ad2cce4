#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/services/progress/Achievement.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The nine lifetime counters that gameplay and the wallet report progress to,
// by key. It stands in the boot scene; all its state is class-wide.
class AchievementsManager : public engine::Behaviour {
  ENGINE_COMPONENT(AchievementsManager, engine::Behaviour)

 public:
  // The first manager made; it is kept across scene loads.
  static inline engine::Ref<AchievementsManager> instance;
  static inline std::unordered_map<std::string, int32_t> achievementsIndex;
  static inline std::vector<Achievement> achievement;
  static constexpr int32_t achievementsLength = 9;
  static inline std::string tag;
  static inline std::vector<std::array<std::string, 10>> constAchievementsID;
  static inline std::vector<std::array<std::string, 10>> constAchievementReward;
  static inline std::vector<std::array<int32_t, 10>> constAchievementTargetStep;
  static inline std::vector<bool> constAchievementIsNormal;
  static inline int32_t maxSteps = 0;
  static inline bool debug = false;
  static inline int32_t total_GPS_Calls = 0;

  // Builds the registry from the constants, once per run at start-up.
  void Initialize();
  // Adds to (the step check first when `check`, then the save when `save`).
  // Only the nine keys exist; another key throws std::out_of_range.
  void AddToKey(const std::string& key, int32_t value, bool save, bool check);
  void SetKey(const std::string& key, int32_t value, bool save, bool check);
  // Writes every counter and flushes the store.
  void Save();
  // Sends every counter again (when signed in), then Save().
  void RefreshAchievements();
  int32_t GetKeyValue(const std::string& key) const;
  int32_t GetKeyValue(int32_t index) const;
  int32_t GetKeySubimited(const std::string& key) const;
  int32_t GetKeySubimited(int32_t index) const;
  void SetSubimitedKey(const std::string& key, int32_t value);
  int32_t GetIndexOfKey(const std::string& key) const;
  std::string GetKeyOfIndex(int32_t index) const;
  std::string Debugging() const;
  // Pays one step into the player's goods as a purchase pays an item: forge
  // stones to the wallet, anything else to its "<id>_QT" stock, which its card
  // reloads. `gem` is the step number, for traces only.
  static void RewardItem(const std::string& itemID, int32_t quant, int32_t gem);

  void Awake() override;

 private:
  void StartKey(const std::string& key, int32_t index, int32_t size);
};
