#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

// One hit, from the hero to an enemy or from an enemy to the hero.
class DamageInfo {
 public:
  enum class ATTACK_TYPE : int32_t {
    WEAPON = 0,
    ARROW = 1,
    SKILL = 2,
    DRAGONBREATH_R = 3,
    DRAGONBREATH_G = 4,
    DRAGONBREATH_B = 5,
    DRAGONBREATH_Y = 6,
  };

  float damage = 0.0f;
  ATTACK_TYPE attackType = ATTACK_TYPE::WEAPON;
  bool pushBack = false;
  // x the horizontal, y the upward push given to the ragdoll of an enemy the hit kills.
  engine::Vector2 ragdollOnKillForce = engine::Vector2::zero();
  // Where an area hit went off; the zero vector means none.
  engine::Vector3 forcePoint = engine::Vector3::zero();

  DamageInfo() = default;
  DamageInfo(float _damage, ATTACK_TYPE _attackType, engine::Vector2 _ragdollOnKillForce)
      : damage(_damage), attackType(_attackType), ragdollOnKillForce(_ragdollOnKillForce) {}
  DamageInfo(float _damage, ATTACK_TYPE _attackType, bool _pushBack,
             engine::Vector2 _ragdollOnKillForce)
      : damage(_damage),
        attackType(_attackType),
        pushBack(_pushBack),
        ragdollOnKillForce(_ragdollOnKillForce) {}
};

inline constexpr std::array<base::EnumMember, 7> kAttackTypeNames{{
    {0, "WEAPON"},
    {1, "ARROW"},
    {2, "SKILL"},
    {3, "DRAGONBREATH_R"},
    {4, "DRAGONBREATH_G"},
    {5, "DRAGONBREATH_B"},
    {6, "DRAGONBREATH_Y"},
}};

inline std::span<const base::EnumMember> EnumMembers(DamageInfo::ATTACK_TYPE) {
  return kAttackTypeNames;
}
