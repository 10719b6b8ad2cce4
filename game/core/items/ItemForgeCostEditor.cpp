#include "game/core/items/ItemForgeCostEditor.h"

std::optional<ItemForgeCost> ItemForgeCostEditor::TransformToItemForgeCost(
    ItemCost::CURRENCY_TYPE currency) const {
  switch (currency) {
    case ItemCost::CURRENCY_TYPE::Gold:
      return ItemForgeCost(goldCost, currency, materialCost, material, goldSuccessChance);
    case ItemCost::CURRENCY_TYPE::Gem:
      return ItemForgeCost(gemCost, currency, materialCost, material, gemSuccessChance);
  }
  return std::nullopt;
}
