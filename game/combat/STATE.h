/*
 * Defines the shared state numbers and the table that pairs each with its name, for code that
 * needs to turn one into the other.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// The states of the hero and the enemies.
enum class STATE : int32_t {
  IDLE = 0,
  WALK = 1,
  RUN = 2,
  ATTACK = 3,
  HIT = 4,
  DYING = 5,
  DEAD = 6,
  SKILL = 7,
  DEFEND = 8,
  ATTACK_DEFENDED = 9,
  SPAWN = 10,
  SPAWN2 = 11,
  FLEE = 12,
  ATTACK_IDLE = 13,
  RESPAWN = 14,
};

// Kept by hand in step with the enum: a new state needs a row here and a larger array size.
inline constexpr std::array<base::EnumMember, 15> kStateNames{{
    {0, "IDLE"},
    {1, "WALK"},
    {2, "RUN"},
    {3, "ATTACK"},
    {4, "HIT"},
    {5, "DYING"},
    {6, "DEAD"},
    {7, "SKILL"},
    {8, "DEFEND"},
    {9, "ATTACK_DEFENDED"},
    {10, "SPAWN"},
    {11, "SPAWN2"},
    {12, "FLEE"},
    {13, "ATTACK_IDLE"},
    {14, "RESPAWN"},
}};

// The argument only selects the overload by its type; its value is ignored.
inline std::span<const base::EnumMember> EnumMembers(STATE) {
  return kStateNames;
}
