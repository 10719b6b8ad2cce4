#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"

// The hero's clips a skill can play; a value's name is the clip's name. The skill
// controller exposes it as SkillController::AvaiableAnimations.
enum class AvaiableAnimations : int32_t {
  walk = 0,
  run = 1,
  jump = 2,
  attack1 = 3,
  attack2 = 4,
  attack3 = 5,
  attack4 = 6,
  attack5 = 7,
  attack6 = 8,
  attack7 = 9,
  idle = 10,
  idle1 = 11,
  idle2 = 12,
  defence1 = 13,
  hit1 = 14,
  hit2 = 15,
  hit3 = 16,
  death1 = 17,
  magic = 18,
};

inline constexpr std::array<base::EnumMember, 19> kAvaiableAnimationNames{{
    {0, "walk"},    {1, "run"},     {2, "jump"},    {3, "attack1"},   {4, "attack2"},
    {5, "attack3"}, {6, "attack4"}, {7, "attack5"}, {8, "attack6"},   {9, "attack7"},
    {10, "idle"},   {11, "idle1"},  {12, "idle2"},  {13, "defence1"}, {14, "hit1"},
    {15, "hit2"},   {16, "hit3"},   {17, "death1"}, {18, "magic"},
}};

inline std::span<const base::EnumMember> EnumMembers(AvaiableAnimations) {
  return kAvaiableAnimationNames;
}
