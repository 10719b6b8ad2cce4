/*
 * Binds names to the enemy's fields and handlers, so that content can set the former and messages
 * can reach the latter. Spawn point and boss flag are simply stored, while hits feed a running
 * life total that moves the state to DYING.
 */
#include "game/combat/enemies/enemy01.h"

#include "game/combat/enemies/EnemySpawnPoint.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(enemy01);

void enemy01::DeclareFields(engine::FieldTable& fields) {
  fields.Add("isBoss", &enemy01::isBoss);
  fields.Add("life", &enemy01::life);
  fields.Add("preAttackTime", &enemy01::preAttackTime);
  fields.Add("halfAttackTime", &enemy01::halfAttackTime);
}

void enemy01::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"SetSpawnPoint", &enemy01::SetSpawnPoint},
      {"Init", &enemy01::Init},
      {"EnemyReuse", &enemy01::EnemyReuse},
      {"PlayerWayPoint", &enemy01::PlayerWayPoint},
      {"SetBoss", &enemy01::SetBoss},
      {"Hit", &enemy01::Hit},
  });
}

void enemy01::SetSpawnPoint(EnemySpawnPoint* point) {
  spawnPoint = point;
}

void enemy01::Init() {}

void enemy01::EnemyReuse(EnemySpawnPoint* point) {
  (void)point;
}

void enemy01::PlayerWayPoint(engine::Transform* point) {
  (void)point;
}

void enemy01::SetBoss(bool boss) {
  isBoss = boss;
}

void enemy01::Hit(DamageInfo damageInfo) {
  if (state == STATE::DYING || state == STATE::DEAD) return;
  // Stored before life is lowered, so the killing blow is in the list too.
  hits.push_back(damageInfo);
  life -= damageInfo.damage;
  // Written as a negated test so that a NaN life also counts as dead.
  if (!(life > 0.0f)) state = STATE::DYING;
}
