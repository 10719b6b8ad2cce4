/*
 * Turns the component's settings into the plain numbers the generator takes and keeps the map it
 * returns. A build clears the old map and child objects, sets up the rooms and then the generator,
 * and seeds the random source last before generating. Changed settings therefore show only after
 * the next CreateDungeon.
 */
#include "game/dungeon/generator/coDungeonGenerator.h"

#include <algorithm>
#include <vector>

#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "game/dungeon/generator/csRandom.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

ENGINE_REGISTER_COMPONENT(coDungeonGenerator);

void coDungeonGenerator::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_dungeonSize", &coDungeonGenerator::m_dungeonSize);
  fields.Add("m_roomCount", &coDungeonGenerator::m_roomCount);
  fields.Add("m_roomSizeMIN", &coDungeonGenerator::m_roomSizeMIN);
  fields.Add("m_roomSizeMAX", &coDungeonGenerator::m_roomSizeMAX);
  fields.Add("m_corridors", &coDungeonGenerator::m_corridors);
  fields.Add("m_twists", &coDungeonGenerator::m_twists);
  fields.Add("m_deadEnds", &coDungeonGenerator::m_deadEnds);
  fields.Add("m_seed", &coDungeonGenerator::m_seed);
}

void coDungeonGenerator::set_RoomCount(int32_t value) {
  // For example, 0 is stored as 1 and 40 as 25.
  m_roomCount = std::clamp(value, kMinRoomCount, kMaxRoomCount);
}

void coDungeonGenerator::CreateDungeon() {
  DestroyDungeon();

  csDungeonRoomGenerator rooms;
  rooms.noOfRoomsToPlace = m_roomCount;
  // One setting limits both width and height, and the enum's value is the number itself.
  rooms.minRoomWidth = rooms.minRoomHeight = static_cast<int32_t>(m_roomSizeMIN);
  rooms.maxRoomWidth = rooms.maxRoomHeight = static_cast<int32_t>(m_roomSizeMAX);

  csDungeonGenerator generator;
  // The grid is square: Small gives 6 by 6.
  generator.width = generator.height = static_cast<int32_t>(m_dungeonSize);
  generator.changeDirectionModifier = static_cast<int32_t>(m_twists);
  generator.sparsenessModifier = static_cast<int32_t>(m_corridors);
  generator.deadEndRemovalModifier = static_cast<int32_t>(m_deadEnds);
  generator.roomGenerator = rooms;

  // With a seed of 0 or less the shared source goes on from its current state, so the result
  // depends on earlier draws.
  if (m_seed >= 1) csRandom::Instance().Initialize(m_seed);
  m_dungeon = generator.Generate();
}

void coDungeonGenerator::DestroyDungeon() {
  m_dungeon.reset();
  // Handles, not pointers: a child's destroy hook may take a sibling with it.
  std::vector<engine::Ref<engine::GameObject>> children;
  // Collected first because destroying a child changes the list that would be walked.
  for (const auto& child : gameObject()->children()) children.emplace_back(child.get());
  for (const auto& child : children) {
    // The handle is asked again just before use; an object that has already gone gives null and is
    // skipped.
    if (engine::GameObject* object = child.get()) engine::Object::DestroyImmediate(object);
  }
  children.clear();
}
