#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// How an enemy fights: it chases, rests between attacks, or flees after each.
enum class ENEMY_BEHAVIOUR_TYPE : int32_t {
  NORMAL = 0,
  OFENSIVE = 1,
  DEFENSIVE = 2,
};

inline constexpr std::array<base::EnumMember, 3> kENEMY_BEHAVIOUR_TYPENames{{
    {0, "NORMAL"},
    {1, "OFENSIVE"},
    {2, "DEFENSIVE"},
}};

inline std::span<const base::EnumMember> EnumMembers(ENEMY_BEHAVIOUR_TYPE) {
  return kENEMY_BEHAVIOUR_TYPENames;
}
