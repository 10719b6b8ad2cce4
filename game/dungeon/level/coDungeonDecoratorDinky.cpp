/*
 * Instantiates one randomly drawn piece of furniture for a listed cell by mapping the cell's type
 * to one of twelve template lists. DecorateDungeon walks Cells in order and takes one draw from
 * the shared random source for each cell whose type has a list, so the order of Cells and the
 * state of that source decide the result. Cells must be filled before the call, which reads the
 * list and does not empty it.
 */
#include "game/dungeon/level/coDungeonDecoratorDinky.h"

#include <cstdint>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"

ENGINE_REGISTER_COMPONENT(coDungeonDecoratorDinky);

void coDungeonDecoratorDinky::DeclareFields(engine::FieldTable& fields) {
  fields.Add("ITilePrefabs", &coDungeonDecoratorDinky::ITilePrefabs);
  fields.Add("LTilePrefabs", &coDungeonDecoratorDinky::LTilePrefabs);
  fields.Add("TTilePrefabs", &coDungeonDecoratorDinky::TTilePrefabs);
  fields.Add("XTilePrefabs", &coDungeonDecoratorDinky::XTilePrefabs);
  fields.Add("ETilePrefabs", &coDungeonDecoratorDinky::ETilePrefabs);
  fields.Add("RoomOnePrefabs", &coDungeonDecoratorDinky::RoomOnePrefabs);
  fields.Add("RoomTwoPrefabs", &coDungeonDecoratorDinky::RoomTwoPrefabs);
  fields.Add("RoomTwoBPrefabs", &coDungeonDecoratorDinky::RoomTwoBPrefabs);
  fields.Add("RoomThreePrefabs", &coDungeonDecoratorDinky::RoomThreePrefabs);
  fields.Add("RoomFourPrefabs", &coDungeonDecoratorDinky::RoomFourPrefabs);
  fields.Add("LongRoomPrefabs", &coDungeonDecoratorDinky::LongRoomPrefabs);
  fields.Add("LargeRoomPrefabs", &coDungeonDecoratorDinky::LargeRoomPrefabs);
}

// The pointer leads into this component, so changes made through it change the component's own
// list, and it must not outlive the component.
coDungeonDecoratorDinky::List* coDungeonDecoratorDinky::ListFor(enCellType type) {
  switch (type) {
    case enCellType::TileI:
      return &ITilePrefabs;
    case enCellType::TileL:
      return &LTilePrefabs;
    case enCellType::TileT:
      return &TTilePrefabs;
    case enCellType::TileX:
      return &XTilePrefabs;
    case enCellType::TileE:
      return &ETilePrefabs;
    case enCellType::RoomOne:
      return &RoomOnePrefabs;
    case enCellType::RoomTwo:
      return &RoomTwoPrefabs;
    case enCellType::RoomTwoB:
      return &RoomTwoBPrefabs;
    case enCellType::RoomThree:
      return &RoomThreePrefabs;
    case enCellType::RoomFour:
      return &RoomFourPrefabs;
    case enCellType::RoomLong:
      return &LongRoomPrefabs;
    case enCellType::RoomLarge:
      return &LargeRoomPrefabs;
    default:
      return nullptr;
  }
}

bool coDungeonDecoratorDinky::DecorateDungeon() {
  for (const stDecoratorCell& cell : Cells) {
    const List* list = ListFor(cell.CellType);
    if (list == nullptr) continue;
    // A list of three asks for an index from 0 with 3 as the bound, and the test below turns away
    // a result that is no valid position. For an empty list no index passes, so the cell stays
    // bare though its draw is spent.
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(list->size()));
    if (index < 0 || static_cast<size_t>(index) >= list->size()) continue;
    const engine::GameObject* furniture = (*list)[static_cast<size_t>(index)].get();
    if (furniture == nullptr) continue;
    engine::GameObject* copy =
        engine::Instantiate(*furniture, cell.CellPosition, cell.CellRotation);
    copy->transform()->SetParent(transform(), true);
    copy->set_tag("FURNITURE");
    // Reading the tag back shows whether it was accepted. The copy stays in place either way.
    if (!copy->CompareTag("FURNITURE")) {
      engine::Debug::LogWarning(
          "FURNITURE Tag not defined.  This may cause decorators to fail.  Please add a tag to "
          "your project called FURNITURE.",
          copy);
    }
  }
  return true;
}
