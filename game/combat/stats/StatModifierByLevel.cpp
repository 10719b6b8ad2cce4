/*
 * Turns a buff with one amount per level into a plain timed modifier for a single level.
 */
#include "game/combat/stats/StatModifierByLevel.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

StatModifierByLevel::StatModifierByLevel(StatType stat, StatModifierType kind,
                                         const std::vector<float>& amounts)
    : StatName(stat), ModifierType(kind), Amount(kConstructedLevels, 0.0f) {
  // Three amounts fill indexes 0 to 2 and leave 3 and 4 at 0; of seven, the last two are dropped.
  std::copy_n(amounts.begin(), std::min(amounts.size(), kConstructedLevels), Amount.begin());
}

std::shared_ptr<StatModifier> StatModifierByLevel::TransformToStatModifier(int32_t level,
                                                                           float duration) const {
  // A negative level becomes a huge index in the cast, so at() rejects it too.
  return std::make_shared<StatModifier>(StatName, ModifierType,
                                        Amount.at(static_cast<size_t>(level)), duration);
}

StatModifierByLevel StatModifierByLevel::Clone() const {
  engine::Debug::LogError("StatModifierByLevel.Clone()");
  return *this;
}
