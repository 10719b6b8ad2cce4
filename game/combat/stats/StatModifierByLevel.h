#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/combat/stats/StatModifier.h"
#include "game/combat/stats/StatModifierType.h"
#include "game/combat/stats/StatType.h"
#include "platform/engine/content/FieldTable.h"

// A buff whose amount depends on the level of the item or skill that carries it:
// one amount per level index. Item buffs pass the item's level (0 to 5, six
// amounts), skills their level minus 1 (0 to 4, five amounts).
class StatModifierByLevel {
 public:
  static constexpr size_t kConstructedLevels = 5;

  StatType StatName = StatType::Hp;
  StatModifierType ModifierType = StatModifierType::Additive;
  std::vector<float> Amount;

  StatModifierByLevel() = default;
  // Keeps the first five of `amounts` (missing ones are 0).
  StatModifierByLevel(StatType stat, StatModifierType kind, const std::vector<float>& amounts);

  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("StatName", &StatModifierByLevel::StatName);
    fields.Add("ModifierType", &StatModifierByLevel::ModifierType);
    fields.Add("Amount", &StatModifierByLevel::Amount);
  }

  bool HasLevel(int32_t level) const {
    return level >= 0 && static_cast<size_t>(level) < Amount.size();
  }

  // A new modifier with the amount at index `level`. A level without an amount
  // throws std::out_of_range; callers check `HasLevel` first.
  std::shared_ptr<StatModifier> TransformToStatModifier(int32_t level, float duration) const;

  // Logs an error, as a clone of this authoring record is not expected.
  StatModifierByLevel Clone() const;
};
