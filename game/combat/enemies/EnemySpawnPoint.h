#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/media/Material.h"

class PlayerController;

namespace engine {
class Collider;
class FieldTable;
class SphereCollider;
}  // namespace engine

// A room's spawner: while the hero is inside its sphere it feeds the room's
// enemies into the level one by one through the hub's pool, counts their
// kills, marks the room cleared on the map, and in the boss room brings the boss.
class EnemySpawnPoint : public engine::Behaviour {
  ENGINE_COMPONENT(EnemySpawnPoint, engine::Behaviour)

 public:
  enum class ROOM_TYPE : int32_t { CORRIDOR = 0, SMALL = 1, LONG = 2, LARGE = 3 };

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  EnemySpawnPoint() = default;
  EnemySpawnPoint(const EnemySpawnPoint&) = default;

  static inline engine::Ref<engine::GameObject> thePlayer;
  static inline engine::Ref<PlayerController> playerController;
  bool inRange = false;
  ROOM_TYPE roomType = ROOM_TYPE::CORRIDOR;
  // The room's count on the template; then the number still to spawn.
  int32_t enemyQt = 0;
  int32_t maxRoomEnemies = 0;
  int32_t totalEnemyQt = 0;
  int32_t killedEnemyQt = 0;
  engine::Ref<engine::SphereCollider> objColliderSphere;
  engine::Ref<engine::GameObject> mapIndicator;
  static inline std::shared_ptr<engine::Material> alternateMaterial;
  static inline const std::string ALTERNATE_MATERIAL = "Artwork/dungeon/Materials/_map_cleared";
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  int32_t currentSpawnPoint = 0;
  // The level's boss is to come in through this spawner.
  bool bossAvailable = false;
  // The level's enemy groups it may spawn, by index.
  std::vector<int32_t> enemyType;
  bool enemyType1 = false;
  bool enemyType2 = false;
  bool enemyType3 = false;
  bool enemyType4 = false;
  bool enemyType5 = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  virtual engine::Routine SpawnEnemies();
  virtual void EnemyKilled();
  // An enemy of this room went to another: every one not yet killed is due again.
  virtual void EnemyReused();
  virtual void SetBoss();

 private:
  void MarkCleared();
  engine::Vector3 NextSpawnPosition();
};

inline constexpr std::array<base::EnumMember, 4> kRoomTypeNames{{
    {0, "CORRIDOR"},
    {1, "SMALL"},
    {2, "LONG"},
    {3, "LARGE"},
}};

inline std::span<const base::EnumMember> EnumMembers(EnemySpawnPoint::ROOM_TYPE) {
  return kRoomTypeNames;
}
