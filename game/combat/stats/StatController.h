#pragma once

#include <unordered_map>
#include <vector>

#include "game/combat/stats/StatModifier.h"
#include "game/combat/stats/StatType.h"
#include "platform/engine/core/Behaviour.h"

// The hero's stat system. Only what the store screens use is here: the
// starting value and maximum of each stat, additions to them, and modifiers
// that count their own duration down; clamping and recomputation come with the
// hero.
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
  // Keeps the very modifier given and counts its Duration down in scaled time;
  // the caller keeps it alive while it is held.
  virtual void AddModifier(StatModifier& modifier);
  // Removes the first held modifier equal to the given one.
  virtual void RemoveModifier(const StatModifier& modifier);
  size_t modifierCount() const { return modifiers_.size(); }

  void Update() override;

 private:
  std::vector<StatModifier*> modifiers_;
};
