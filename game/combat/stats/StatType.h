/*
 * Names the stats and pairs each value with its text for logs and lookups.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// The hero's stat kinds.
enum class StatType : int32_t {
  Hp = 0,
  Mana = 1,
  Damage = 2,
  Armor = 3,
  SkillPower = 4,
  MovementSpeed = 5,
};

// Repeats the enumerators by number, so a new stat needs a row here too.
inline constexpr std::array<base::EnumMember, 6> kStatTypeNames{{
    {0, "Hp"},
    {1, "Mana"},
    {2, "Damage"},
    {3, "Armor"},
    {4, "SkillPower"},
    {5, "MovementSpeed"},
}};

inline std::span<const base::EnumMember> EnumMembers(StatType) {
  return kStatTypeNames;
}
