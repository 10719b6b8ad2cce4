/*
 * Names the ways an amount can act on a stat and pairs each value with its text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// How a stat modifier's amount acts on its stat.
enum class StatModifierType : int32_t {
  Additive = 0,
  // Adds to the stored base at each tick, so the gain outlasts the modifier.
  AdditivePerSecond = 1,
  AdditiveMaxValue = 2,
  // Added to the base once, then dropped.
  Instant = 3,
};

inline constexpr std::array<base::EnumMember, 4> kStatModifierTypeNames{{
    {0, "Additive"},
    {1, "AdditivePerSecond"},
    {2, "AdditiveMaxValue"},
    {3, "Instant"},
}};

inline std::span<const base::EnumMember> EnumMembers(StatModifierType) {
  return kStatModifierTypeNames;
}
