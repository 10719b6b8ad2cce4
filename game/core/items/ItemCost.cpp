/*
 * Ties a price to its field names and turns its currency into text.
 */
#include "game/core/items/ItemCost.h"

#include "platform/engine/content/FieldTable.h"

void ItemCost::DeclareFields(engine::FieldTable& fields) {
  fields.Add("cost", &ItemCost::cost);
  fields.Add("currency", &ItemCost::currency);
}

std::string ToString(ItemCost::CURRENCY_TYPE currency) {
  switch (currency) {
    case ItemCost::CURRENCY_TYPE::Gold:
      return "Gold";
    case ItemCost::CURRENCY_TYPE::Gem:
      return "Gem";
  }
  // Reached only by a number outside the enum: 7 gives "7".
  return std::to_string(static_cast<int32_t>(currency));
}
