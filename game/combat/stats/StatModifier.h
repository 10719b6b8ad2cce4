#pragma once

#include <memory>

#include "game/combat/stats/StatModifierType.h"
#include "game/combat/stats/StatType.h"
#include "platform/engine/content/FieldTable.h"

// One change to one of the hero's stats, for a time. The stat controller keeps the
// very object it is given, so a caller holding it sees `Duration` count down.
class StatModifier {
 public:
  StatType StatName = StatType::Hp;
  StatModifierType ModifierType = StatModifierType::Additive;
  float Amount = 0.0f;
  // Seconds left; 0 or less lasts until removed.
  float Duration = 0.0f;

  StatModifier() = default;
  StatModifier(StatType stat, StatModifierType kind, float amount, float duration)
      : StatName(stat), ModifierType(kind), Amount(amount), Duration(duration) {}

  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("StatName", &StatModifier::StatName);
    fields.Add("ModifierType", &StatModifier::ModifierType);
    fields.Add("Amount", &StatModifier::Amount);
    fields.Add("Duration", &StatModifier::Duration);
  }

  // Value equality, floats compared exactly; an absent modifier is not equal.
  bool Equals(const StatModifier* other) const {
    return other != nullptr && StatName == other->StatName && ModifierType == other->ModifierType &&
           Amount == other->Amount && Duration == other->Duration;
  }

  std::shared_ptr<StatModifier> Clone() const { return std::make_shared<StatModifier>(*this); }
};
