#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "utility/game/GAAchievement.h"

namespace Brumel::Game {

// The one registry of achievements. A missing id throws std::out_of_range, an
// id defined twice std::invalid_argument.
class GameAchievements final {
 public:
  // The saving record of one achievement.
  class GAAchievementData final {
   public:
    GAAchievementData() = default;
    GAAchievementData(std::string id, bool achieved) : i(std::move(id)), a(achieved ? 1 : 0) {}

    const std::string& achievementId() const { return i; }
    bool achievementAchieved() const { return a == 1; }

    std::string i;
    int32_t a = 0;
  };

  using AchievementPtr = std::shared_ptr<GAAchievement>;

  GameAchievements() = default;
  ~GameAchievements();
  GameAchievements(const GameAchievements&) = delete;
  GameAchievements& operator=(const GameAchievements&) = delete;

  static GameAchievements* instance();
  // Registers this object when none is registered yet; returns the registered one.
  GameAchievements* Init();

  static void DefineAchievement(const std::string& id, const std::string& name,
                                const std::string& description, uint16_t groupTag,
                                const std::vector<std::string>& properties);
  static void DefineAchievement(const std::string& id, const std::string& otherId,
                                const std::string& name, const std::string& description,
                                uint16_t groupTag, const std::vector<std::string>& properties);
  static std::vector<AchievementPtr> CheckCompleteAchievements();
  // Group 0 checks every achievement.
  static std::vector<AchievementPtr> CheckCompleteAchievements(uint16_t groupTag);
  static std::vector<AchievementPtr> CheckCompleteAchievements(
      uint16_t groupTag, const std::function<void(const AchievementPtr&)>& onComplete);
  static std::vector<AchievementPtr> GetAchievements();
  static void ResetAchievements();
  void SetAchievementValue(const std::string& id, bool value);
  static std::vector<GAAchievementData> GetData();
  static void SetData(const std::vector<GAAchievementData>& data);
  static std::string ToString();

  base::OrderedMap<std::string, AchievementPtr> m_achievements;

  // The registered registry; the one instance() makes is owned by m_made.
  static GameAchievements* m_instance;
  static std::unique_ptr<GameAchievements> m_made;

 private:
  static void Add(AchievementPtr achievement);
};

}  // namespace Brumel::Game
