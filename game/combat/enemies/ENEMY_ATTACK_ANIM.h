/*
 * Gives the seven attack clip values a number-to-name table that EnumMembers returns as a span;
 * the unnamed argument only picks the overload, and names run one ahead, so ATTACK1 is 0.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// An enemy's favourite attack clip.
enum class ENEMY_ATTACK_ANIM : int32_t {
  ATTACK1 = 0,
  ATTACK2 = 1,
  ATTACK3 = 2,
  ATTACK4 = 3,
  ATTACK5 = 4,
  ATTACK6 = 5,
  ATTACK7 = 6,
};

inline constexpr std::array<base::EnumMember, 7> kENEMY_ATTACK_ANIMNames{{
    {0, "ATTACK1"},
    {1, "ATTACK2"},
    {2, "ATTACK3"},
    {3, "ATTACK4"},
    {4, "ATTACK5"},
    {5, "ATTACK6"},
    {6, "ATTACK7"},
}};

inline std::span<const base::EnumMember> EnumMembers(ENEMY_ATTACK_ANIM) {
  return kENEMY_ATTACK_ANIMNames;
}
