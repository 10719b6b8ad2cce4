/*
 * Loads the level templates by path and wires them into the components of a dungeon object.
 * MakeDungeon creates the objects and passes them to EquipDungeon, which adds the components,
 * fills the builder through Equip and the decorator through Furnish, then gives the manager its
 * rooms. An `ok` flag passed by reference gathers failures along the way, so a missing template is
 * logged where it is loaded and reported once at the end.
 */
#include "game/dungeon/level/LevelPieces.h"

#include <utility>

#include "game/core/LinkGameComponents.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/PrefabLightmapData.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Log.h"

namespace {

// Only ever clears `ok`, so one flag can serve a whole run of loads and a later success can't hide
// an earlier failure.
engine::GameObject* LoadPiece(const std::string& path, bool& ok) {
  engine::GameObject* piece = engine::Resources::Load(path);
  if (piece == nullptr) {
    engine::Debug::LogError("Level piece template \"" + path + "\" is missing", nullptr);
    ok = false;
  }
  return piece;
}

std::vector<engine::Ref<engine::GameObject>> LoadSet(std::initializer_list<const char*> names,
                                                     bool& ok) {
  std::vector<engine::Ref<engine::GameObject>> set;
  for (const char* name : names) {
    // A missing piece still adds its entry, so the set keeps the length of the name list.
    set.emplace_back(LoadPiece(std::string("Level/Furniture/") + name, ok));
  }
  return set;
}

}  // namespace

bool LevelPieces::Equip(coDungeonImplementorDinky& builder, engine::GameObject* hero) {
  bool ok = true;
  // Pairs each builder field with its template's name under "Level/", so "TileI" loads
  // "Level/TileI". A new template needs a row here, and a letter in LevelText::PieceChar to show
  // up in the printed map.
  const std::pair<engine::Ref<engine::GameObject> coDungeonImplementorDinky::*, const char*>
      pieces[] = {
          {&coDungeonImplementorDinky::m_prefab_TileI, "TileI"},
          {&coDungeonImplementorDinky::m_prefab_TileL, "TileL"},
          {&coDungeonImplementorDinky::m_prefab_TileT, "TileT"},
          {&coDungeonImplementorDinky::m_prefab_TileX, "TileX"},
          {&coDungeonImplementorDinky::m_prefab_TileE, "TileE"},
          {&coDungeonImplementorDinky::m_prefab_RoomOne, "RoomOne"},
          {&coDungeonImplementorDinky::m_prefab_RoomTwo, "RoomTwo"},
          {&coDungeonImplementorDinky::m_prefab_RoomTwoB, "RoomTwoB"},
          {&coDungeonImplementorDinky::m_prefab_RoomThree, "RoomThree"},
          {&coDungeonImplementorDinky::m_prefab_RoomFour, "RoomFour"},
          {&coDungeonImplementorDinky::m_prefab_LargeRoom, "LargeRoom"},
          {&coDungeonImplementorDinky::m_prefab_LongRoom, "LongRoom"},
          {&coDungeonImplementorDinky::m_prefab_DoorFrame, "DoorFrame"},
          {&coDungeonImplementorDinky::m_prefab_DoorWood, "DoorWood"},
          {&coDungeonImplementorDinky::m_prefab_DoorGate, "DoorGate"},
          {&coDungeonImplementorDinky::m_prefab_DoorStone, "DoorStone"},
          {&coDungeonImplementorDinky::m_prefab_Entrance, "Entrance"},
      };
  // Goes on after a failure so that one run logs every missing piece.
  for (const auto& [field, name] : pieces) {
    builder.*field = LoadPiece(std::string("Level/") + name, ok);
  }
  builder.m_prefab_Player = hero;
  return ok;
}

bool LevelPieces::Furnish(coDungeonDecoratorDinky& decorator) {
  bool ok = true;
  // The names are relative to "Level/Furniture/". Each piece shape has its own list, and a name
  // such as "Bones" may stand in several.
  decorator.ITilePrefabs = LoadSet({"Crates", "Barrels", "Bones", "Torches"}, ok);
  decorator.LTilePrefabs = LoadSet({"Crates", "Bones", "Torches"}, ok);
  decorator.TTilePrefabs = LoadSet({"Barrels", "Bones", "Torches"}, ok);
  decorator.XTilePrefabs = LoadSet({"Bones", "Torches"}, ok);
  decorator.ETilePrefabs = LoadSet({"Crates", "Barrels", "Bones"}, ok);
  decorator.RoomOnePrefabs = LoadSet({"Table", "Crates", "Bones"}, ok);
  decorator.RoomTwoPrefabs = LoadSet({"Table", "Barrels", "Torches"}, ok);
  decorator.RoomTwoBPrefabs = LoadSet({"Table", "Crates"}, ok);
  decorator.RoomThreePrefabs = LoadSet({"Table", "Bones"}, ok);
  decorator.RoomFourPrefabs = LoadSet({"Table", "Torches"}, ok);
  decorator.LongRoomPrefabs = LoadSet({"LongTable", "Barrels"}, ok);
  decorator.LargeRoomPrefabs = LoadSet({"Pillars", "Table"}, ok);
  return ok;
}

void LevelPieces::LinkComponents() {
  LinkGameComponents();
}

engine::GameObject* LevelPieces::MakeDungeon() {
  // Comes before any template is loaded, since templates refer to components by name.
  LinkComponents();
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  hero->set_tag("Player");
  engine::GameObject* dungeon = engine::GameObject::Create("Dungeon");
  return EquipDungeon(*dungeon, hero) ? dungeon : nullptr;
}

bool LevelPieces::EquipDungeon(engine::GameObject& dungeon, engine::GameObject* hero) {
  // The components are added before anything is loaded, so they stay on the object even when this
  // returns false.
  dungeon.AddComponent<coDungeonGenerator>();
  auto* builder = dungeon.AddComponent<coDungeonImplementorDinky>();
  auto* decorator = dungeon.AddComponent<coDungeonDecoratorDinky>();
  auto* manager = dungeon.AddComponent<DungeonManager>();
  dungeon.AddComponent<csRuntimeGenerator>();
  // Furnish is skipped when Equip fails, so missing furniture is logged only once the tiles, rooms
  // and doors are complete.
  bool ok = Equip(*builder, hero) && Furnish(*decorator);
  // Loaded even if `ok` is already false, so that a missing exit or boss room is logged in the
  // same run.
  engine::GameObject* exitRoom = LoadPiece(kExitRoom, ok);
  engine::GameObject* bossRoom = LoadPiece(kBossRoom, ok);
  // Leaves before the manager is touched: its room lists stay as they were and the world files are
  // not read.
  if (!ok) return false;
  // Both lists have to be filled before LoadWorldsXML, which passes the rooms on to the builder.
  manager->exitRooms = {exitRoom};
  manager->bossRooms = {bossRoom};
  manager->LoadWorldsXML();
  // The world list outlives the manager: read once before, it hands no rooms
  // to this builder, so the builder takes the installed ones itself.
  if (!builder->m_prefab_Exit) builder->m_prefab_Exit = exitRoom;
  if (!builder->m_prefab_BossRoom) builder->m_prefab_BossRoom = bossRoom;
  return true;
}
