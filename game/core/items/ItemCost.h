#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/Enum.h"

namespace engine {
class FieldTable;
}

// A price in one currency. Prices built in code (tournament costs and rewards,
// survival revives) use the two-value constructor; the ones on item cards come
// from the scene.
class ItemCost {
 public:
  enum class CURRENCY_TYPE : int32_t { Gold = 0, Gem = 1 };

  int32_t cost = 0;
  CURRENCY_TYPE currency = CURRENCY_TYPE::Gold;

  constexpr ItemCost() = default;
  constexpr ItemCost(int32_t _cost, CURRENCY_TYPE _currency) : cost(_cost), currency(_currency) {}

  ItemCost Clone() const { return *this; }

  static void DeclareFields(engine::FieldTable& fields);
};

// The currency's member name ("Gold", "Gem"), which analytics events carry as
// text; a value that is no member prints as its number.
std::string ToString(ItemCost::CURRENCY_TYPE currency);

inline std::span<const base::EnumMember> EnumMembers(ItemCost::CURRENCY_TYPE) {
  static constexpr std::array<base::EnumMember, 2> kNames{{{0, "Gold"}, {1, "Gem"}}};
  return kNames;
}
