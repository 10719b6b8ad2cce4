/*
 * Exposes the template, the copy count and the three rotation settings to the field table by
 * member name; a fresh component has count 1000 and rotations of 0.
 */
#include "game/dungeon/flow/TerrainRand.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(TerrainRand);

void TerrainRand::DeclareFields(engine::FieldTable& fields) {
  fields.Add("prefab", &TerrainRand::prefab);
  fields.Add("count", &TerrainRand::count);
  fields.Add("randomRotationX", &TerrainRand::randomRotationX);
  fields.Add("randomRotationY", &TerrainRand::randomRotationY);
  fields.Add("randomRotationZ", &TerrainRand::randomRotationZ);
}
