#pragma once

#include "game/combat/stats/StatModifierType.h"
#include "game/combat/stats/StatType.h"

// One change to one of the hero's stats, for a time.
class StatModifier {
 public:
  StatType StatName = StatType::Hp;
  StatModifierType ModifierType = StatModifierType::Additive;
  float Amount = 0.0f;
  // Seconds.
  float Duration = 0.0f;
};
