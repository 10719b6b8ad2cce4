#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {
class FieldTable;
}

// A room's enemy spawner. Only what the game-scene hub reads and sets is here;
// the spawning itself comes with the enemies.
class EnemySpawnPoint : public engine::Behaviour {
  ENGINE_COMPONENT(EnemySpawnPoint, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // The enemy groups it may spawn, by their index in the level's groups.
  std::vector<int32_t> enemyType;
  // Set by the hub on the exit room's spawners when the level has a boss.
  bool bossAvailable = false;
};
