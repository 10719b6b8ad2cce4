#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

class EnemySpawnPoint;

namespace engine {
class FieldTable;
class Transform;
}  // namespace engine

// An enemy or a boss. Only what the game-scene hub sends and sets is here; the
// enemy's senses, fighting and death come with the enemies.
class enemy01 : public engine::Behaviour {
  ENGINE_COMPONENT(enemy01, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  bool isBoss = false;
  engine::Ref<EnemySpawnPoint> spawnPoint;

  void SetSpawnPoint(EnemySpawnPoint* point);
  void Init();
  void EnemyReuse(EnemySpawnPoint* point);
  void PlayerWayPoint(engine::Transform* point);
  void SetBoss(bool boss);
};
