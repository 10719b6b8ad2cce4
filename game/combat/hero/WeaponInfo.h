#pragma once

#include <cstdint>

// A plain record of a weapon's index and buffs that nothing reads.
class WeaponInfo {
 public:
  int32_t itemIndex = 0;
  int32_t buffManaPerSecond = 0;
  float buffDefencePercent = 0.0f;
  float buffSpeedPercent = 0.0f;
};
