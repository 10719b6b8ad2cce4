#pragma once

#include <cstdint>

#include "game/combat/enemies/ENEMY_ATTACK_TYPE.h"
#include "game/combat/enemies/ENEMY_BEHAVIOUR_TYPE.h"
#include "platform/engine/core/Behaviour.h"

namespace engine {
class FieldTable;
}

// An enemy kind's numbers, set on its template: life, armour, damage, attack
// timing, how it takes hits and what it drops.
class EnemyConfig : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyConfig, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  EnemyConfig() = default;
  EnemyConfig(const EnemyConfig&) = default;

  int32_t head = 0;
  int32_t weapon = 0;
  int32_t skeletonMaterial = 0;
  // Life before the boss and tutorial multipliers.
  float health = 0.0f;
  float hitAnimationSpeed = 1.0f;
  bool hitAnimationOnEveryHit = true;
  // Above 0, every hit pushes the enemy away at this speed.
  float pushBackForce = 0.0f;
  float damage = 0.0f;
  float attackSpeed = 0.0f;
  // Added to the first attack clip's duration to give the attack cycle.
  float attackDelay = 0.0f;
  ENEMY_ATTACK_TYPE attackType = ENEMY_ATTACK_TYPE::ATTACK1;
  float armor = 0.0f;
  ENEMY_BEHAVIOUR_TYPE behaviour = ENEMY_BEHAVIOUR_TYPE::NORMAL;
  int32_t dropAmount = 4;
  int32_t dropAmountBoss = 1;
};
