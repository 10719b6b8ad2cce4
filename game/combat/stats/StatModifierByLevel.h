#pragma once

#include <cstdint>
#include <vector>

#include "game/combat/stats/StatModifier.h"
#include "game/combat/stats/StatModifierType.h"
#include "game/combat/stats/StatType.h"
#include "platform/engine/content/FieldTable.h"

// A buff whose amount depends on the level of the item or skill that carries it:
// one amount per level index.
class StatModifierByLevel {
 public:
  StatType StatName = StatType::Hp;
  StatModifierType ModifierType = StatModifierType::Additive;
  std::vector<float> Amount;

  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("StatName", &StatModifierByLevel::StatName);
    fields.Add("ModifierType", &StatModifierByLevel::ModifierType);
    fields.Add("Amount", &StatModifierByLevel::Amount);
  }

  // The modifier at entry `level` of the amounts; a level without an entry throws
  // std::out_of_range.
  StatModifier TransformToStatModifier(int32_t level, float duration) const {
    StatModifier modifier;
    modifier.StatName = StatName;
    modifier.ModifierType = ModifierType;
    modifier.Amount = Amount.at(static_cast<size_t>(level));
    modifier.Duration = duration;
    return modifier;
  }
};
