#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/PromoProduct.h"

// What one purchase pays: gold, gems and items with their quantities.
struct ShopGoods {
  int32_t gold = 0;
  int32_t gem = 0;
  std::vector<PromoProduct> consumables;

  bool empty() const { return gold == 0 && gem == 0 && consumables.empty(); }

  // The goods a product key gives by the pack and starter-pack tables; none for
  // any other key.
  static std::optional<ShopGoods> OfTable(const std::string& key);

  // Kept in the preference store under the product key while its purchase may
  // still be answered; none when nothing (readable) is kept.
  void Keep(const std::string& key) const;
  static std::optional<ShopGoods> Kept(const std::string& key);

  // Credits one item into the player's goods: forge stones into the wallet, an
  // accessory made owned, anything else into its "<id>_QT" stock, after which the
  // item's registered card reloads its stock. Writes without a flush.
  static void CreditItem(const std::string& id, int32_t qt);
};
