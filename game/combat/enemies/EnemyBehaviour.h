#pragma once

#include "game/combat/enemies/ENEMY_ATTACK_ANIM.h"
#include "game/combat/enemies/ENEMY_BEHAVIOUR_TYPE.h"
#include "game/combat/enemies/ENEMY_IDLE_ANIM.h"
#include "platform/engine/core/Behaviour.h"

namespace engine {
class FieldTable;
}

// How an enemy kind moves and fights, set on its template.
class EnemyBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyBehaviour, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  EnemyBehaviour() = default;
  EnemyBehaviour(const EnemyBehaviour&) = default;

  ENEMY_BEHAVIOUR_TYPE behaviourType = ENEMY_BEHAVIOUR_TYPE::NORMAL;
  ENEMY_ATTACK_ANIM animationAttack = ENEMY_ATTACK_ANIM::ATTACK1;
  ENEMY_IDLE_ANIM animationIdle = ENEMY_IDLE_ANIM::IDLE;
  // OFENSIVE: rest after an attack before the next one.
  float idleTime = 0.0f;
  // DEFENSIVE: seconds of fleeing before walking again.
  float fleeTimer = 0.0f;
  float speed = 0.0f;
  float fleeSpeed = 0.0f;
  float attackSpeed = 0.0f;
};
