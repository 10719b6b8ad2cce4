/*
 * Registers the component and binds quoted field names to its members. The quoted names are the
 * keys, so renaming a member alone leaves its key as it was; nothing here checks ranges or signs.
 */
#include "game/combat/enemies/EnemyBehaviour.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(EnemyBehaviour);

void EnemyBehaviour::DeclareFields(engine::FieldTable& fields) {
  fields.Add("behaviourType", &EnemyBehaviour::behaviourType);
  fields.Add("animationAttack", &EnemyBehaviour::animationAttack);
  fields.Add("animationIdle", &EnemyBehaviour::animationIdle);
  fields.Add("idleTime", &EnemyBehaviour::idleTime);
  fields.Add("fleeTimer", &EnemyBehaviour::fleeTimer);
  fields.Add("speed", &EnemyBehaviour::speed);
  fields.Add("fleeSpeed", &EnemyBehaviour::fleeSpeed);
  fields.Add("attackSpeed", &EnemyBehaviour::attackSpeed);
}
