/*
 * Keeps the record of visited cells and edits the sides between cells. A visit is stored twice, as
 * a flag in the cell and as an entry in visitedCells: the flag refuses repeats, while the list
 * serves the completeness test and the random jumps. Walls, doors and corridors all go through
 * CreateSide, which writes both cells that share a side.
 */
#include "game/dungeon/generator/csDungeon.h"

#include <cstdint>

#include "game/dungeon/generator/ArgumentException.h"
#include "game/dungeon/generator/InvalidOperationException.h"
#include "game/dungeon/generator/csRandom.h"

void csDungeon::FlagAllCellsAsUnvisited() {
  for (csDungeonCell& cell : cells) cell.visited = false;
}

void csDungeon::FlagCellAsVisited(const engine::Vector2& location) {
  if (!bounds.Contains(location)) {
    throw ArgumentException("Location is outside of Dungeon bounds", "location");
  }
  csDungeonCell& cell = (*this)[location];
  // Refusing repeats keeps one list entry per visit, which AllCellsAreVisited relies on when it
  // compares sizes.
  if (cell.visited) throw ArgumentException("Location is already visited", "location");
  cell.visited = true;
  visitedCells.push_back(location);
}

engine::Vector2 csDungeon::PickRandomCellAndFlagItAsVisited() {
  // Swapping the two draws would give another start cell for the same seed.
  const int32_t x = csRandom::Instance().Next(Width() - 1);
  const int32_t y = csRandom::Instance().Next(Height() - 1);
  const engine::Vector2 location(static_cast<float>(x), static_cast<float>(y));
  FlagCellAsVisited(location);
  return location;
}

bool csDungeon::AllCellsAreVisited() const {
  // A 25 x 25 map is complete at 625 entries. The product is taken in 64 bits so that it cannot
  // overflow, and a map without cells counts as complete at once.
  return static_cast<int64_t>(visitedCells.size()) ==
         static_cast<int64_t>(Width()) * static_cast<int64_t>(Height());
}

engine::Vector2 csDungeon::GetRandomVisitedCell(const engine::Vector2& location) {
  if (visitedCells.empty()) {
    throw InvalidOperationException("There are no visited cells to return.");
  }
  // The draw below would repeat for ever when `location` is the only entry.
  if (visitedCells.size() == 1 && visitedCells.front() == location) {
    throw InvalidOperationException("There are no other visited cells to return.");
  }
  const auto last = static_cast<int32_t>(visitedCells.size()) - 1;
  engine::Vector2 picked;
  // When `location` is not in the list, the first draw ends the loop.
  do {
    picked = visitedCells[static_cast<size_t>(csRandom::Instance().Next(last))];
  } while (picked == location);
  return picked;
}

engine::Vector2 csDungeon::CreateSide(const engine::Vector2& location,
                                      csDungeonCell::DirectionType direction,
                                      csDungeonCell::SideType sideType) {
  // Looked up before either cell is touched, so a throw leaves the map unchanged.
  const auto target = GetTargetLocation(location, direction);
  if (!target) {
    throw ArgumentException("There is no adjacent cell in the given direction", "location");
  }
  csDungeonCell& here = (*this)[location];
  csDungeonCell& there = (*this)[*target];
  switch (direction) {
    case csDungeonCell::DirectionType::North:
      here.northSide = sideType;
      there.southSide = sideType;
      break;
    case csDungeonCell::DirectionType::South:
      here.southSide = sideType;
      there.northSide = sideType;
      break;
    // East from (2, 3) sets the east side of (2, 3) and the west side of (3, 3).
    case csDungeonCell::DirectionType::East:
      here.eastSide = sideType;
      there.westSide = sideType;
      break;
    case csDungeonCell::DirectionType::West:
      here.westSide = sideType;
      there.eastSide = sideType;
      break;
  }
  return *target;
}

engine::Vector2 csDungeon::CreateWall(const engine::Vector2& location,
                                      csDungeonCell::DirectionType direction) {
  return CreateSide(location, direction, csDungeonCell::SideType::Wall);
}

engine::Vector2 csDungeon::CreateDoor(const engine::Vector2& location,
                                      csDungeonCell::DirectionType direction) {
  return CreateSide(location, direction, csDungeonCell::SideType::Door);
}

engine::Vector2 csDungeon::CreateCorridor(const engine::Vector2& location,
                                          csDungeonCell::DirectionType direction) {
  // Throws before any corridor flag is set when there is no neighbour.
  const engine::Vector2 target = CreateSide(location, direction, csDungeonCell::SideType::Empty);
  (*this)[location].isCorridor = true;
  (*this)[target].isCorridor = true;
  return target;
}
