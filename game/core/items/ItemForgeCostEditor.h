#pragma once

#include <cstdint>
#include <optional>

#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemForgeCost.h"

// The forge prices of one item level as the designers enter them: a price and a
// success chance for each currency, and the stones needed whichever is paid.
class ItemForgeCostEditor {
 public:
  int32_t goldCost = 0;
  float goldSuccessChance = 0.0f;
  int32_t gemCost = 0;
  float gemSuccessChance = 0.0f;
  int32_t materialCost = 0;
  ItemForgeCost::UPGRADE_MATERIAL material = ItemForgeCost::UPGRADE_MATERIAL::Red;

  constexpr ItemForgeCostEditor() = default;
  constexpr ItemForgeCostEditor(int32_t _goldCost, float _goldSuccessChance, int32_t _gemCost,
                                float _gemSuccessChance, int32_t _materialCost,
                                ItemForgeCost::UPGRADE_MATERIAL _material)
      : goldCost(_goldCost),
        goldSuccessChance(_goldSuccessChance),
        gemCost(_gemCost),
        gemSuccessChance(_gemSuccessChance),
        materialCost(_materialCost),
        material(_material) {}

  ItemForgeCostEditor Clone() const { return *this; }

  static void DeclareFields(engine::FieldTable& fields);

  // The cost of paying in `currency`; none for a value that is no currency.
  std::optional<ItemForgeCost> TransformToItemForgeCost(ItemCost::CURRENCY_TYPE currency) const;
};
