#pragma once

#include "game/combat/stats/StatModifierType.h"
#include "game/combat/stats/StatType.h"
#include "platform/engine/content/FieldTable.h"

// One change to one of the hero's stats, for a time.
class StatModifier {
 public:
  StatType StatName = StatType::Hp;
  StatModifierType ModifierType = StatModifierType::Additive;
  float Amount = 0.0f;
  // Seconds.
  float Duration = 0.0f;

  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("StatName", &StatModifier::StatName);
    fields.Add("ModifierType", &StatModifier::ModifierType);
    fields.Add("Amount", &StatModifier::Amount);
    fields.Add("Duration", &StatModifier::Duration);
  }
};
