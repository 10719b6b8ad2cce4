/*
 * Ties the three idle clip values to names for lookup by enum type; IDLE is 0, so IDLE2 is 1.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// An enemy's favourite idle clip.
enum class ENEMY_IDLE_ANIM : int32_t {
  IDLE = 0,
  IDLE2 = 1,
  IDLE3 = 2,
};

inline constexpr std::array<base::EnumMember, 3> kENEMY_IDLE_ANIMNames{{
    {0, "IDLE"},
    {1, "IDLE2"},
    {2, "IDLE3"},
}};

inline std::span<const base::EnumMember> EnumMembers(ENEMY_IDLE_ANIM) {
  return kENEMY_IDLE_ANIMNames;
}
