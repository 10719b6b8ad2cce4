#include "game/combat/enemies/EnemySpawnPoint.h"

#include <algorithm>

#include "game/core/hub/Globals.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(EnemySpawnPoint);

void EnemySpawnPoint::DeclareFields(engine::FieldTable& fields) {
  fields.Add("enemyType", &EnemySpawnPoint::enemyType);
  fields.Add("bossAvailable", &EnemySpawnPoint::bossAvailable);
  fields.Add("enemyQt", &EnemySpawnPoint::enemyQt);
}

void EnemySpawnPoint::Start() {
  // A template's count is any 32-bit number; the bound wraps as it would there.
  maxRoomEnemies = static_cast<int32_t>(4u * static_cast<uint32_t>(enemyQt));
  enemyQt = std::min(enemyQt, maxRoomEnemies);
  Globals::levelTotalEnemies += enemyQt;
  totalEnemyQt = enemyQt;
}
