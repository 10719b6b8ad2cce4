/*
 * Registers the free-chest asset and ties its two members to named fields.
 */
#include "game/core/items/FreeChestDropData.h"

ENGINE_REGISTER_DATA_ASSET(FreeChestDropData);

void FreeChestDropData::DeclareFields(engine::FieldTable& fields) {
  fields.Add("data", &FreeChestDropData::data);
  fields.Add("amount", &FreeChestDropData::amount);
}
