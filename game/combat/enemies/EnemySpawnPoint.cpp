#include "game/combat/enemies/EnemySpawnPoint.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(EnemySpawnPoint);

void EnemySpawnPoint::DeclareFields(engine::FieldTable& fields) {
  fields.Add("enemyType", &EnemySpawnPoint::enemyType);
  fields.Add("bossAvailable", &EnemySpawnPoint::bossAvailable);
}
