#include "game/combat/stats/StatController.h"

#include <algorithm>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Time.h"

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

void StatController::AddModifier(StatModifier& modifier) {
  modifiers_.push_back(&modifier);
}

void StatController::RemoveModifier(const StatModifier& modifier) {
  auto found = std::find_if(modifiers_.begin(), modifiers_.end(), [&](const StatModifier* held) {
    return held->StatName == modifier.StatName && held->ModifierType == modifier.ModifierType &&
           held->Amount == modifier.Amount && held->Duration == modifier.Duration;
  });
  if (found != modifiers_.end()) modifiers_.erase(found);
}

void StatController::Update() {
  const float delta = engine::Time::deltaTime();
  for (size_t i = modifiers_.size(); i-- > 0;) {
    StatModifier* held = modifiers_[i];
    if (held->Duration <= 0.0f) continue;
    held->Duration -= delta;
    if (held->Duration <= 0.0f)
      modifiers_.erase(modifiers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
