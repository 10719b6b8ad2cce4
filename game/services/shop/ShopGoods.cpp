/*
 * Works out what a purchase pays and writes single items into the player's state. OfTable builds
 * goods from the fixed pack constants, while Keep and Kept carry them through the preference store
 * as JSON, so that goods taken in one run can be paid in another. CreditItem changes a forge stone
 * count, an accessory's state or an item's quantity. It does not commit; IAP::Credit calls it
 * inside a save group that lands the writes together.
 */
#include "game/services/shop/ShopGoods.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/StoreItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

// Keep and Kept must build the same name: with another prefix, goods kept by an earlier run are no
// longer found.
const std::string kKeptTag = "IAP.goods.";

// Stops at the limits of int32_t, where plain addition would be undefined: 2147483647 plus 1 stays
// 2147483647. The sum is made in 64 bits, which holds it exactly.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

std::optional<ItemForgeCost::UPGRADE_MATERIAL> ForgeStone(const std::string& id) {
  if (id == "forge_stone_red_01") return ItemForgeCost::UPGRADE_MATERIAL::Red;
  if (id == "forge_stone_blue_01") return ItemForgeCost::UPGRADE_MATERIAL::Blue;
  if (id == "forge_stone_green_01") return ItemForgeCost::UPGRADE_MATERIAL::Green;
  return std::nullopt;
}

}  // namespace

std::optional<ShopGoods> ShopGoods::OfTable(const std::string& key) {
  // Ids count from 1 and the tables from 0, so "kx_gold_pack_03" pays IAP_GOLD_PACK_VALUE[2]. The
  // gold table's size bounds both lookups, so the gem table must be at least as long; the fixed
  // "_0" fits up to nine packs.
  for (size_t i = 0; i < Constants::IAP_GOLD_PACK_VALUE.size(); ++i) {
    const std::string number = "_0" + std::to_string(i + 1);
    const std::string gold = "kx_gold_pack" + number;
    const std::string gems = "kx_gems_pack" + number;
    if (key == gold) return ShopGoods{Constants::IAP_GOLD_PACK_VALUE[i], 0, {}};
    if (key == gems) return ShopGoods{0, Constants::IAP_GEM_PACK_VALUE[i], {}};
  }
  if (key == "kx_starter_pack") {
    ShopGoods goods;
    for (const PromoProduct& entry : Constants::IAP_STARTERPACK) {
      if (entry.id == "gold") {
        goods.gold = entry.qt;
      } else if (entry.id == "gem") {
        goods.gem = entry.qt;
      } else {
        goods.consumables.push_back(entry);
      }
    }
    return goods;
  }
  return std::nullopt;
}

void ShopGoods::Keep(const std::string& key) const {
  // Made an array explicitly, so that push_back adds each item as a pair such as
  // ["forge_stone_red_01",2] and no items are written as []. Kept reads the pairs by position.
  nlohmann::json items = nlohmann::json::array();
  for (const PromoProduct& entry : consumables) items.push_back({entry.id, entry.qt});
  const nlohmann::json kept = {{"gold", gold}, {"gem", gem}, {"items", items}};
  PlayerPrefs::SetString(kKeptTag + key, kept.dump());
}

std::optional<ShopGoods> ShopGoods::Kept(const std::string& key) {
  const std::string text = PlayerPrefs::GetString(kKeptTag + key, "");
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, broken text gives a discarded value, which the object check below
  // refuses.
  const nlohmann::json kept = nlohmann::json::parse(text, nullptr, false);
  if (!kept.is_object()) return std::nullopt;
  // A missing member or a wrong type throws. The whole record then counts as not kept, and GoodsOf
  // goes on to the pack tables with no half-read goods.
  try {
    ShopGoods goods;
    goods.gold = kept.at("gold").get<int32_t>();
    goods.gem = kept.at("gem").get<int32_t>();
    for (const nlohmann::json& item : kept.at("items")) {
      goods.consumables.push_back({item.at(0).get<std::string>(), item.at(1).get<int32_t>()});
    }
    return goods;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void ShopGoods::CreditItem(const std::string& id, int32_t qt) {
  if (qt <= 0) return;
  if (const auto stone = ForgeStone(id)) {
    // Into the wallet, written with the rest of the credit and committed with it.
    const size_t index = static_cast<size_t>(*stone);
    // A reference into the wallet, so the count in memory and the saved one are the same number.
    int32_t& count = Profile::material().at(index);
    count = SaturatingAdd(count, qt);
    PlayerPrefs::SetInt(Profile::PLAYERPREF_MATERIAL_BASE + std::to_string(index), count);
    return;
  }
  StoreItem* card = StoreItem::GetItem(id);
  if (id.starts_with("acc_")) {
    // An accessory is something owned, as its purchase in the store makes it.
    if (card != nullptr) {
      // An equipped accessory is owned already; writing "Owned" over it would lose that it is
      // worn.
      if (card->currentState != StoreItem::State::Equipped) {
        card->currentState = StoreItem::State::Owned;
        PlayerPrefs::SetString(id, "Owned");
      }
    } else if (PlayerPrefs::GetString(id, "Available") != "Equipped") {
      // Without a card the preference alone holds the state; an id never saved reads as
      // "Available" and becomes owned.
      PlayerPrefs::SetString(id, "Owned");
    }
    return;
  }
  const std::string key = id + "_QT";
  // Adds to the stored count: 3 held and 2 credited give 5, and an id never saved starts from 0.
  PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key, 0), qt));
  // The card would otherwise write its old count back at its next use.
  if (card != nullptr && card->type == StoreItem::ItemType::Consumable) {
    card->consumableCurrentQt = PlayerPrefs::GetInt(key, 0);
    if (engine::GameObject* object = card->gameObject()) {
      object->SendMessage("UpdateQtLabels", engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}
