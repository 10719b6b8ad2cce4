#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {
class FieldTable;
}

// A room's enemy spawner. Only what the game-scene hub reads and sets, and the
// announcement of the room's enemies to the level's total, are here; the
// spawning itself comes with the enemies.
class EnemySpawnPoint : public engine::Behaviour {
  ENGINE_COMPONENT(EnemySpawnPoint, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // The enemy groups it may spawn, by their index in the level's groups.
  std::vector<int32_t> enemyType;
  // Set by the hub on the exit room's spawners when the level has a boss.
  bool bossAvailable = false;
  // The room's enemy count, as the template gives it; then those still to spawn.
  int32_t enemyQt = 0;
  int32_t maxRoomEnemies = 0;
  // The room's count after the bound, as announced.
  int32_t totalEnemyQt = 0;

  // Adds the room's enemies to the level's total, which the exit portal rates by.
  void Start() override;
};
