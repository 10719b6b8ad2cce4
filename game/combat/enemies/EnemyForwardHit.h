#pragma once

#include "game/combat/DamageInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class FieldTable;
}

// A boss's hit box: passes the hero's hits on to the enemy it belongs to.
class EnemyForwardHit : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyForwardHit, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  EnemyForwardHit() = default;
  EnemyForwardHit(const EnemyForwardHit&) = default;

  engine::Ref<engine::GameObject> parentObj;

  virtual void Hit(DamageInfo damageInfo);
};
