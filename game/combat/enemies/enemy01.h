#pragma once

#include <vector>

#include "game/combat/DamageInfo.h"
#include "game/combat/STATE.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

// An enemy. Only what the hero's fights meet is here: a life that each "Hit"
// lowers (each hit is kept, in order), its state and its swing timings. It moves
// by the character controller on its object.
class enemy01 : public engine::Behaviour {
  ENGINE_COMPONENT(enemy01, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  enemy01() = default;
  enemy01(const enemy01&) = default;

  float life = 100.0f;
  STATE state = STATE::IDLE;
  // Game time at which the current swing began.
  float attackStart = 0.0f;
  float preAttackTime = 0.4f;
  float halfAttackTime = 1.0f;
  std::vector<DamageInfo> hits;

  // A hit that leaves no life starts dying.
  void Hit(DamageInfo damageInfo);
};
