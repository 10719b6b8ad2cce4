/*
 * Registers the component and binds its buffsByLevel member to the content field of that name.
 */
#include "game/combat/ItemBuffs.h"

#include "platform/engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ItemBuffs);

void ItemBuffs::DeclareFields(engine::FieldTable& fields) {
  fields.Add("buffsByLevel", &ItemBuffs::buffsByLevel);
}
