#include "game/combat/enemies/enemy01.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(enemy01);

void enemy01::DeclareFields(engine::FieldTable& fields) {
  fields.Add("life", &enemy01::life);
  fields.Add("preAttackTime", &enemy01::preAttackTime);
  fields.Add("halfAttackTime", &enemy01::halfAttackTime);
}

void enemy01::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Hit", &enemy01::Hit}});
}

void enemy01::Hit(DamageInfo damageInfo) {
  if (state == STATE::DYING || state == STATE::DEAD) return;
  hits.push_back(damageInfo);
  life -= damageInfo.damage;
  if (!(life > 0.0f)) state = STATE::DYING;
}
