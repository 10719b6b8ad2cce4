/*
 * Registers the component and binds a quoted name to each of its data members, with no range check
 * on the numbers. A member added to the header gets its binding only through a new line in
 * DeclareFields. Until a field is set, its header initialiser stands, such as 4 for dropAmount.
 */
#include "game/combat/enemies/EnemyConfig.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(EnemyConfig);

void EnemyConfig::DeclareFields(engine::FieldTable& fields) {
  fields.Add("head", &EnemyConfig::head);
  fields.Add("weapon", &EnemyConfig::weapon);
  fields.Add("skeletonMaterial", &EnemyConfig::skeletonMaterial);
  fields.Add("health", &EnemyConfig::health);
  fields.Add("hitAnimationSpeed", &EnemyConfig::hitAnimationSpeed);
  fields.Add("hitAnimationOnEveryHit", &EnemyConfig::hitAnimationOnEveryHit);
  fields.Add("pushBackForce", &EnemyConfig::pushBackForce);
  fields.Add("damage", &EnemyConfig::damage);
  fields.Add("attackSpeed", &EnemyConfig::attackSpeed);
  fields.Add("attackDelay", &EnemyConfig::attackDelay);
  fields.Add("attackType", &EnemyConfig::attackType);
  fields.Add("armor", &EnemyConfig::armor);
  fields.Add("behaviour", &EnemyConfig::behaviour);
  fields.Add("dropAmount", &EnemyConfig::dropAmount);
  fields.Add("dropAmountBoss", &EnemyConfig::dropAmountBoss);
}
