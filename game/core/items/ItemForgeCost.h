#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/core/items/ItemCost.h"
#include "platform/base/Enum.h"

// The whole cost of one forge upgrade, in the one currency the player chose.
class ItemForgeCost {
 public:
  // Forge-stone colours; COUNT is the number of colours, one wallet count each.
  enum class UPGRADE_MATERIAL : int32_t { Red = 0, Blue = 1, Green = 2, COUNT = 3 };

  int32_t currencyCost = 0;
  ItemCost::CURRENCY_TYPE currency = ItemCost::CURRENCY_TYPE::Gold;
  int32_t materialCost = 0;
  UPGRADE_MATERIAL material = UPGRADE_MATERIAL::Red;
  // Percent, 0 to 100.
  float successChance = 0.0f;

  constexpr ItemForgeCost() = default;
  constexpr ItemForgeCost(int32_t _currencyCost, ItemCost::CURRENCY_TYPE _currency,
                          int32_t _materialCost, UPGRADE_MATERIAL _material, float _successChance)
      : currencyCost(_currencyCost),
        currency(_currency),
        materialCost(_materialCost),
        material(_material),
        successChance(_successChance) {}

  ItemForgeCost Clone() const { return *this; }

  // The localised name of a stone colour; like any missing text, the key when
  // the language lacks it, without a warning.
  static std::string UpgradeMaterialName(UPGRADE_MATERIAL material);

  static void DeclareFields(engine::FieldTable& fields);
};

inline std::span<const base::EnumMember> EnumMembers(ItemForgeCost::UPGRADE_MATERIAL) {
  static constexpr std::array<base::EnumMember, 4> kNames{
      {{0, "Red"}, {1, "Blue"}, {2, "Green"}, {3, "COUNT"}}};
  return kNames;
}
