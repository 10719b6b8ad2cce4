#pragma once

#include <unordered_map>

#include "game/combat/stats/StatType.h"
#include "platform/engine/core/Behaviour.h"

// The hero's stat system. Only what the stat-upgrade screen uses is here: the
// starting value and maximum of each stat, and additions to them; the
// modifiers, clamping and recomputation come with the hero.
class StatController : public engine::Behaviour {
  ENGINE_COMPONENT(StatController, engine::Behaviour)

 public:
  struct Entry {
    float StartingValue = 0.0f;
    float StartingMaxValue = 0.0f;
  };

  std::unordered_map<StatType, Entry> Stats;

  virtual float GetStatStartingValue(StatType stat) const;
  virtual float GetStatStartingMaxValue(StatType stat) const;
  virtual float AddStatValue(StatType stat, float amount);
  virtual float AddStatMaxValue(StatType stat, float amount);
};
