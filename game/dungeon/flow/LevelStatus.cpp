/*
 * Registers the component and exposes its item count to the field table by name.
 */
#include "game/dungeon/flow/LevelStatus.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(LevelStatus);

void LevelStatus::DeclareFields(engine::FieldTable& fields) {
  fields.Add("itemsNeeded", &LevelStatus::itemsNeeded);
}
