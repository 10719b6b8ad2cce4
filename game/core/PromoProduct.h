#pragma once

#include <cstdint>
#include <string>

// One line of a pack's contents: an item id ("gold", "gem" or a consumable id)
// and its quantity.
struct PromoProduct {
  std::string id;
  int32_t qt = 0;
};
