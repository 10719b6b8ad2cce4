#pragma once

#include <cstdint>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

// What an attacker hands its victim.
struct DamageInfo {
  enum class ATTACK_TYPE : int32_t {
    WEAPON = 0,
    ARROW = 1,
    SKILL = 2,
    DRAGONBREATH_R = 3,
    DRAGONBREATH_G = 4,
    DRAGONBREATH_B = 5,
    DRAGONBREATH_Y = 6,
  };

  ATTACK_TYPE attackType = ATTACK_TYPE::WEAPON;
  float damage = 0.0f;
  bool pushBack = false;
  engine::Vector2 ragdollOnKillForce;
  engine::Vector3 forcePoint;
};
