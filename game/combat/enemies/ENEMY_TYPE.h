#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// An enemy's kind: archers and dragons shoot, dragons have one attack clip, every other kind swings
// a weapon.
enum class ENEMY_TYPE : int32_t {
  SKELETON = 0,
  OGRE = 1,
  GOBLIN_ARCHER = 2,
  SKELETON_AND_OGRE = 3,
  SKELETON_AND_GOBLIN_ARCHER = 4,
  OGRE_AND_GOBLIN_ARCHER = 5,
  DRAGON = 6,
  ALL = 7,
};

inline constexpr std::array<base::EnumMember, 8> kENEMY_TYPENames{{
    {0, "SKELETON"},
    {1, "OGRE"},
    {2, "GOBLIN_ARCHER"},
    {3, "SKELETON_AND_OGRE"},
    {4, "SKELETON_AND_GOBLIN_ARCHER"},
    {5, "OGRE_AND_GOBLIN_ARCHER"},
    {6, "DRAGON"},
    {7, "ALL"},
}};

inline std::span<const base::EnumMember> EnumMembers(ENEMY_TYPE) {
  return kENEMY_TYPENames;
}
