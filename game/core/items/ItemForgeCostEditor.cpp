/*
 * Publishes the editable forge prices to a field table and, on request, picks the price and
 * success chance of one currency. The stone count and kind go out unchanged with either currency,
 * so editing them alters both offers.
 */
#include "game/core/items/ItemForgeCostEditor.h"

#include "platform/engine/content/FieldTable.h"

void ItemForgeCostEditor::DeclareFields(engine::FieldTable& fields) {
  fields.Add("goldCost", &ItemForgeCostEditor::goldCost);
  fields.Add("goldSuccessChance", &ItemForgeCostEditor::goldSuccessChance);
  fields.Add("gemCost", &ItemForgeCostEditor::gemCost);
  fields.Add("gemSuccessChance", &ItemForgeCostEditor::gemSuccessChance);
  fields.Add("materialCost", &ItemForgeCostEditor::materialCost);
  fields.Add("material", &ItemForgeCostEditor::material);
}

std::optional<ItemForgeCost> ItemForgeCostEditor::TransformToItemForgeCost(
    ItemCost::CURRENCY_TYPE currency) const {
  switch (currency) {
    case ItemCost::CURRENCY_TYPE::Gold:
      return ItemForgeCost(goldCost, currency, materialCost, material, goldSuccessChance);
    case ItemCost::CURRENCY_TYPE::Gem:
      return ItemForgeCost(gemCost, currency, materialCost, material, gemSuccessChance);
  }
  // Reached by a currency value outside the two cases, so a caller has to test the result before
  // reading it.
  return std::nullopt;
}
