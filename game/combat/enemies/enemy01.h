#pragma once

#include <vector>

#include "game/combat/DamageInfo.h"
#include "game/combat/STATE.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

class EnemySpawnPoint;

namespace engine {
class FieldTable;
class Transform;
}  // namespace engine

// An enemy or a boss. Only what the game-scene hub sends and sets, and what the
// hero's fights meet, is here: a life that each "Hit" lowers (each hit is kept,
// in order), its state and its swing timings. It moves by the character
// controller on its object. The enemy's senses and its own fighting come later.
class enemy01 : public engine::Behaviour {
  ENGINE_COMPONENT(enemy01, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  bool isBoss = false;
  engine::Ref<EnemySpawnPoint> spawnPoint;
  float life = 100.0f;
  STATE state = STATE::IDLE;
  // Game time at which the current swing began.
  float attackStart = 0.0f;
  float preAttackTime = 0.4f;
  float halfAttackTime = 1.0f;
  std::vector<DamageInfo> hits;

  void SetSpawnPoint(EnemySpawnPoint* point);
  void Init();
  void EnemyReuse(EnemySpawnPoint* point);
  void PlayerWayPoint(engine::Transform* point);
  void SetBoss(bool boss);
  // A hit that leaves no life starts dying.
  void Hit(DamageInfo damageInfo);
};
