/*
 * Relays a "Hit" message, with its damage data unchanged, to the object in parentObj under the
 * same message name.
 */
#include "game/combat/enemies/EnemyForwardHit.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(EnemyForwardHit);

void EnemyForwardHit::DeclareFields(engine::FieldTable& fields) {
  fields.Add("parentObj", &EnemyForwardHit::parentObj);
}

void EnemyForwardHit::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Hit", &EnemyForwardHit::Hit}});
}

void EnemyForwardHit::Hit(DamageInfo damageInfo) {
  // With no parent set the hit is logged and dropped, so the enemy loses no life from it.
  engine::GameObject* parent = parentObj.get();
  if (parent == nullptr) {
    engine::Debug::LogError("EnemyForwardHit on \"" + name() + "\": field \"parentObj\" is none",
                            this);
    return;
  }
  parent->SendMessage("Hit", damageInfo);
}
