#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// How a stat's value and maximum are rounded.
enum class StatClampType : int32_t {
  RawFloat = 0,
  // Halves go to the even neighbour.
  Round = 1,
  Floor = 2,
};

inline constexpr std::array<base::EnumMember, 3> kStatClampTypeNames{{
    {0, "RawFloat"},
    {1, "Round"},
    {2, "Floor"},
}};

inline std::span<const base::EnumMember> EnumMembers(StatClampType) {
  return kStatClampTypeNames;
}
