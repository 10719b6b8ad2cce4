#pragma once

#include <string>
#include <unordered_map>

#include "game/combat/stats/StatType.h"
#include "game/core/items/ItemForgeCost.h"

// Sprite names of the game's icons outside the store cards: items by id, stat
// kinds and forge-stone colours. Callers read the tables by key and ask only for
// keys the tables hold.
class IconDictionary {
 public:
  IconDictionary() = delete;

  static inline std::unordered_map<std::string, std::string> weaponID_IconsDct;
  static inline std::unordered_map<std::string, std::string> armorID_IconsDct;
  // Consumables, accessories and forge stones.
  static inline std::unordered_map<std::string, std::string> consumableID_IconsDct;
  static inline std::unordered_map<StatType, std::string> statName_IconsDct;
  static inline std::unordered_map<ItemForgeCost::UPGRADE_MATERIAL, std::string> material_IconsDct;

  // Sets every entry, so filling again changes nothing.
  static void Init();
};
