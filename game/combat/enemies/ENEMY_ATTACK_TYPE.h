/*
 * Pairs the three attack set values with their names; the table repeats the numbers by hand, so a
 * new value needs a row there too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// An enemy's attack set, copied from its config.
enum class ENEMY_ATTACK_TYPE : int32_t {
  ATTACK1 = 0,
  ATTACK2 = 1,
  ALL = 2,
};

inline constexpr std::array<base::EnumMember, 3> kENEMY_ATTACK_TYPENames{{
    {0, "ATTACK1"},
    {1, "ATTACK2"},
    {2, "ALL"},
}};

inline std::span<const base::EnumMember> EnumMembers(ENEMY_ATTACK_TYPE) {
  return kENEMY_ATTACK_TYPENames;
}
