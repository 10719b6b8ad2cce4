#pragma once

#include <vector>

#include "game/dungeon/level/coDungeonDecorator.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// Furnishes each placed piece with one template drawn from the list of its
// kind, at the piece's own position and rotation. An empty list still takes
// its draw, so one list's contents never shift the furniture of the others.
class coDungeonDecoratorDinky : public coDungeonDecorator {
  ENGINE_COMPONENT(coDungeonDecoratorDinky, coDungeonDecorator)

 public:
  using List = std::vector<engine::Ref<engine::GameObject>>;

  static void DeclareFields(engine::FieldTable& fields);

  bool DecorateDungeon() override;

  // The list for a cell type; none for a type without furniture.
  List* ListFor(enCellType type);

  List ITilePrefabs;
  List LTilePrefabs;
  List TTilePrefabs;
  List XTilePrefabs;
  List ETilePrefabs;
  List RoomOnePrefabs;
  List RoomTwoPrefabs;
  List RoomTwoBPrefabs;
  List RoomThreePrefabs;
  List RoomFourPrefabs;
  List LongRoomPrefabs;
  List LargeRoomPrefabs;
};
