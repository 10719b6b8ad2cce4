#include "game/combat/stats/StatController.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(StatController);

float StatController::GetStatStartingValue(StatType stat) const {
  auto found = Stats.find(stat);
  return found == Stats.end() ? 0.0f : found->second.StartingValue;
}

float StatController::GetStatStartingMaxValue(StatType stat) const {
  auto found = Stats.find(stat);
  return found == Stats.end() ? 0.0f : found->second.StartingMaxValue;
}

float StatController::AddStatValue(StatType stat, float amount) {
  auto found = Stats.find(stat);
  if (found == Stats.end()) return -1.0f;
  found->second.StartingValue += amount;
  return found->second.StartingValue;
}

float StatController::AddStatMaxValue(StatType stat, float amount) {
  auto found = Stats.find(stat);
  if (found == Stats.end()) return -1.0f;
  found->second.StartingMaxValue += amount;
  return found->second.StartingMaxValue;
}
