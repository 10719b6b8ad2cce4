#pragma once

#include <vector>

#include "game/dungeon/generator/csDungeonCell.h"
#include "game/dungeon/generator/csDungeonMap.h"
#include "game/dungeon/generator/csDungeonRoom.h"
#include "platform/engine/math/Vector2.h"

// The generated map: the grid, the cells the maze has visited in order, and the
// rooms in placement order.
class csDungeon : public csDungeonMap {
 public:
  csDungeon() = default;

  void AddRoom(const csDungeonRoom& room) { rooms.push_back(room); }
  const std::vector<csDungeonRoom>& Rooms() const { return rooms; }

  // Clears the flags only; `visitedCells` keeps its entries.
  void FlagAllCellsAsUnvisited();
  // Throws ArgumentException outside the bounds or for a visited cell.
  void FlagCellAsVisited(const engine::Vector2& location);
  // Draws x, then y, from the shared random source.
  engine::Vector2 PickRandomCellAndFlagItAsVisited();
  bool AllCellsAreVisited() const;
  bool AdjacentCellInDirectionIsVisited(const engine::Vector2& location,
                                        csDungeonCell::DirectionType direction) const {
    const auto target = GetTargetLocation(location, direction);
    return target && (*this)[*target].visited;
  }
  bool AdjacentCellInDirectionIsCorridor(const engine::Vector2& location,
                                         csDungeonCell::DirectionType direction) const {
    const auto target = GetTargetLocation(location, direction);
    return target && (*this)[*target].isCorridor;
  }
  // A visited cell other than `location`, drawn from the shared source until one
  // differs. Throws InvalidOperationException when there is none to draw.
  engine::Vector2 GetRandomVisitedCell(const engine::Vector2& location);

  // Sets the side facing `direction` and the neighbour's opposite side; returns
  // the neighbour's location. Throws ArgumentException without a neighbour.
  engine::Vector2 CreateSide(const engine::Vector2& location,
                             csDungeonCell::DirectionType direction,
                             csDungeonCell::SideType sideType);
  engine::Vector2 CreateWall(const engine::Vector2& location,
                             csDungeonCell::DirectionType direction);
  engine::Vector2 CreateDoor(const engine::Vector2& location,
                             csDungeonCell::DirectionType direction);
  // Opens the side and marks both cells as corridor.
  engine::Vector2 CreateCorridor(const engine::Vector2& location,
                                 csDungeonCell::DirectionType direction);

  LocationSequence DeadEndCellLocations() const { return {this, CellFilter::DeadEnd}; }
  LocationSequence CorridorCellLocations() const { return {this, CellFilter::Corridor}; }

  std::vector<engine::Vector2> visitedCells;
  std::vector<csDungeonRoom> rooms;
};
