#include "game/combat/hero/ItemBuffs.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ItemBuffs);

void ItemBuffs::DeclareFields(engine::FieldTable& fields) {
  fields.Add("buffsByLevel", &ItemBuffs::buffsByLevel);
}
