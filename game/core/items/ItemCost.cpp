#include "game/core/items/ItemCost.h"

std::string ToString(ItemCost::CURRENCY_TYPE currency) {
  switch (currency) {
    case ItemCost::CURRENCY_TYPE::Gold:
      return "Gold";
    case ItemCost::CURRENCY_TYPE::Gem:
      return "Gem";
  }
  return std::to_string(static_cast<int32_t>(currency));
}
