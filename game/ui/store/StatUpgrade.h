#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/combat/stats/StatController.h"
#include "game/combat/stats/StatModifier.h"
#include "game/core/Constants.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/widgets/UILabel.h"

// The stat-upgrade screen: stat points spent on five permanent hero stats. Each
// full group of a row's points adds the row's buff once more; the points spent
// are saved per stat and their steps go onto every new hero.
class StatUpgrade : public engine::Behaviour {
  ENGINE_COMPONENT(StatUpgrade, engine::Behaviour)

 public:
  static constexpr size_t kRows = static_cast<size_t>(Constants::MAX_UPGRADABLE_STATS);
  using Points = std::array<int32_t, kRows>;

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  std::vector<StatModifier> baseBuffs = std::vector<StatModifier>(kRows);
  std::vector<int32_t> pointsNeededToApply = std::vector<int32_t>(kRows, 1);
  engine::Ref<engine::GameObject> statUpList;
  std::array<engine::Ref<engine::GameObject>, kRows> statUpSlots{};
  std::array<engine::Ref<UILabel>, kRows> statUpLabels{};
  engine::Ref<UILabel> statPointsLabel;
  engine::Ref<engine::GameObject> applyButton;
  engine::Ref<engine::GameObject> resetButton;
  engine::Ref<StatController> statController;
  engine::Ref<engine::GameObject> globalsTarget;
  int32_t avaiableStatPoints = 0;
  Points toUpdatePoints{};
  bool isEndLevel = false;
  std::string spentPointKey = "statPointSpent_";

  void IsEndLevel();
  void StatUpButton(engine::GameObject* button);
  void ApplyButton();
  void ResetButton();
  void CancelButton();
  void Init();
  void UpdateDraw();
  void DrawStatUpButtons();
  void DrawStatUpLabels();
  void DrawRemainingPointsLabel();
  Points GetSpentStatPoints() const;
  void SetSpentStatPoints(const Points& spentPointsPerStat);
  int32_t ApplyStatUpgrades(const Points& points, bool firstApply);
  int32_t CalculateTimesToApply(int32_t points, int32_t statSlot) const;
  void AddStatValue(const StatModifier& modifier, int32_t times);
  void SetButtonActive(engine::GameObject* button, bool active, bool includeChildren);
  void SetButtonActive(engine::GameObject* button, bool active);
  void SetButtonActive(engine::Transform* button, bool active, bool includeChildren);
  void SetButtonActive(engine::Transform* button, bool active);

  void Awake() override;
  void Start() override;

 private:
  std::string SpentKey(size_t row) const;
  // A row's points per step; below 1 the row gives no steps (reported once).
  int32_t Need(size_t row) const;
  void AddPendingPoint(size_t row);
};
