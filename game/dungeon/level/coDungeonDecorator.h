#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

// Dresses a built level. The level builder tells it, in `Cells`, where each
// placed piece stands and what kind of piece it is.
class coDungeonDecorator : public engine::Behaviour {
  ENGINE_COMPONENT(coDungeonDecorator, engine::Behaviour)

 public:
  enum class enCellType : int32_t {
    None = 0,
    TileI = 1,
    TileL = 2,
    TileT = 3,
    TileX = 4,
    TileE = 5,
    RoomOne = 6,
    RoomTwo = 7,
    RoomTwoB = 8,
    RoomThree = 9,
    RoomFour = 10,
    RoomLong = 11,
    RoomLarge = 12
  };

  struct stDecoratorCell {
    stDecoratorCell(enCellType cellType, const engine::Vector3& cellPosition,
                    const engine::Quaternion& cellRotation)
        : CellType(cellType), CellPosition(cellPosition), CellRotation(cellRotation) {}

    enCellType CellType = enCellType::None;
    engine::Vector3 CellPosition;
    engine::Quaternion CellRotation;
  };

  virtual bool DecorateDungeon() = 0;

  std::vector<stDecoratorCell> Cells;
};
