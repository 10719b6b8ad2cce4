#pragma once

#include <cstdint>

// What the hero is told about newly equipped gear. Senders fill only itemIndex;
// the buff fields travel with the record but nothing acts on them.
class ItemInfo {
 public:
  enum class ItemType : int32_t { WEAPON = 0, SHIELD = 1, ARMOR = 2, HELMET = 3 };

  ItemType type = ItemType::WEAPON;
  // Index among the hero's weapon objects.
  int32_t itemIndex = 0;
  int32_t buffManaPerSecond = 0;
  float buffDefencePercent = 0.0f;
  float buffSpeedPercent = 0.0f;

  constexpr ItemInfo() = default;
};
