/*
 * Builds a dungeon by running steps that each change the same csDungeon in place, then offers a
 * separate conversion to tiles. The maze walk opens sides between cells, sparsifying closes dead
 * ends, and dead-end removal opens new sides from some of those left. Rooms and doors follow,
 * guided by the corridor flags these steps leave behind. The steps share csRandom::Instance(), so
 * an added, dropped or reordered draw changes everything decided after it. ExpandToTiles draws
 * nothing and only reads the dungeon it is given.
 */
#include "game/dungeon/generator/csDungeonGenerator.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/InvalidOperationException.h"
#include "game/dungeon/generator/csDirectionPicker.h"
#include "game/dungeon/generator/csRandom.h"

namespace {

using Direction = csDungeonCell::DirectionType;
using Side = csDungeonCell::SideType;
using Tile = csDungeonCell::TileType;

}  // namespace

void csDungeonGenerator::Constructor() {
  // Map size and the three modifiers keep the values they already hold.
  roomGenerator.Constructor(10, 1, 1, 1, 1);
}

void csDungeonGenerator::Constructor(int32_t width_, int32_t height_, int32_t changeDirection,
                                     int32_t sparseness, int32_t deadEndRemoval,
                                     const csDungeonRoomGenerator& rooms) {
  width = width_;
  height = height_;
  changeDirectionModifier = changeDirection;
  sparsenessModifier = sparseness;
  deadEndRemovalModifier = deadEndRemoval;
  roomGenerator = rooms;
}

csDungeon csDungeonGenerator::Generate() const {
  csDungeon dungeon;
  dungeon.Constructor(width, height);
  dungeon.FlagAllCellsAsUnvisited();
  // A DenseMazeStalledException from here reaches the caller, and the half-made dungeon is dropped
  // with this frame.
  CreateDenseMaze(dungeon);
  SparsifyMaze(dungeon);
  RemoveDeadEnds(dungeon);
  // Rooms are scored by the corridor cells, so the corridors must be final by now.
  roomGenerator.PlaceRooms(dungeon);
  // Doors wait until all rooms are in, because PlaceRoom walls a room's whole outline and would
  // close a door already made there.
  roomGenerator.PlaceDoors(dungeon);
  return dungeon;
}

void csDungeonGenerator::CreateDenseMaze(csDungeon& dungeon) const {
  const csRandom& random = csRandom::Instance();
  const int32_t w = dungeon.Width();
  const int32_t h = dungeon.Height();
  const engine::Vector2 start = dungeon.PickRandomCellAndFlagItAsVisited();
  // The walk stays on cells of the map, so whole-number coordinates and direct
  // cell access answer the neighbour tests exactly as the map's own would.
  auto x = static_cast<int32_t>(start.x);
  auto y = static_cast<int32_t>(start.y);
  const auto visited = [&](int32_t cx, int32_t cy) {
    return dungeon.cells[static_cast<size_t>(cx) * static_cast<size_t>(h) + static_cast<size_t>(cy)]
        .visited;
  };
  // No neighbour that way, or one already visited.
  const auto closed = [&](Direction direction) {
    // Each case tests the map edge first, so `visited` is not asked about a cell outside the grid.
    switch (direction) {
      case Direction::North:
        return y <= 0 || visited(x, y - 1);
      case Direction::South:
        return y >= h - 1 || visited(x, y + 1);
      case Direction::East:
        return x >= w - 1 || visited(x + 1, y);
      case Direction::West:
        return x <= 0 || visited(x - 1, y);
    }
    return true;
  };
  Direction previous = Direction::North;
  uint64_t drawsAtProgress = random.DrawCount();
  csDirectionPicker picker;
  // Each turn opens one side towards an unvisited cell, so a 25 x 25 map gets 624 openings: every
  // cell is reachable and there are no loops.
  while (!dungeon.AllCellsAreVisited()) {
    picker.directionsPicked.clear();
    picker.Constructor(previous, changeDirectionModifier);
    Direction direction = picker.GetNextDirection();
    while (closed(direction)) {
      if (picker.HasNextDirection()) {
        direction = picker.GetNextDirection();
        continue;
      }
      // Tested only when all four directions of a cell have failed, so the count can run slightly
      // past the limit before the throw.
      if (random.DrawCount() - drawsAtProgress > kMaxDrawsWithoutProgress) {
        throw DenseMazeStalledException("The maze found no unvisited cell in " +
                                        std::to_string(kMaxDrawsWithoutProgress) +
                                        " draws; giving up on this seed");
      }
      // On a map of several cells the start has an unvisited neighbour, so at least two cells are
      // visited by the time a jump is needed and another one can be found.
      const engine::Vector2 jump = dungeon.GetRandomVisitedCell(
          engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
      x = static_cast<int32_t>(jump.x);
      y = static_cast<int32_t>(jump.y);
      picker.directionsPicked.clear();  // a fresh picker, keeping its storage
      // The jump keeps the direction of the last opening, so the walk tends to go on the same way
      // from the new cell.
      picker.Constructor(previous, changeDirectionModifier);
      direction = picker.GetNextDirection();
    }
    const engine::Vector2 next = dungeon.CreateCorridor(
        engine::Vector2(static_cast<float>(x), static_cast<float>(y)), direction);
    // `closed` has ruled out the map edge and visited cells, so this does not throw.
    dungeon.FlagCellAsVisited(next);
    x = static_cast<int32_t>(next.x);
    y = static_cast<int32_t>(next.y);
    previous = direction;
    drawsAtProgress = random.DrawCount();
  }
}

void csDungeonGenerator::SparsifyMaze(csDungeon& dungeon) const {
  const auto cellCount = static_cast<int32_t>(static_cast<uint32_t>(dungeon.Width()) *
                                              static_cast<uint32_t>(dungeon.Height()));
  // With modifier 70 on 625 cells, 437.5 is rounded up to 438 closings.
  const double wanted =
      std::ceil(static_cast<double>(sparsenessModifier) / 100.0 * static_cast<double>(cellCount));
  // Saturate rather than overflow for modifiers far outside 0 to 100.
  const int32_t count = wanted >= static_cast<double>(std::numeric_limits<int32_t>::max())
                            ? std::numeric_limits<int32_t>::max()
                            : (wanted <= 0.0 ? 0 : static_cast<int32_t>(wanted));
  auto deadEnds = dungeon.DeadEndCellLocations();
  // The sequence tests cells as it reaches them. Closing a dead end can make its neighbour one: if
  // that lies further on it is met in this pass, otherwise in the next.
  auto it = deadEnds.begin();
  for (int32_t i = 0; i < count; ++i) {
    if (it == deadEnds.end()) {
      it = deadEnds.begin();
      // A fresh pass that finds nothing means no dead ends are left, so the loop stops short of
      // `count`.
      if (it == deadEnds.end()) break;
    }
    const engine::Vector2 location = *it;
    // No doors exist yet, so the one side that is not a wall is empty and the direction can be
    // found.
    dungeon.CreateSide(location, dungeon[location].CalculateDeadEndCorridorDirection(), Side::Wall);
    dungeon[location].isCorridor = false;
    // Advances only after the change, so the next cell is tested against the map as it now stands.
    ++it;
  }
}

void csDungeonGenerator::RemoveDeadEnds(csDungeon& dungeon) const {
  // Dead ends that an earlier pass of this loop has joined up no longer match and are skipped
  // without a draw.
  for (const engine::Vector2 deadEnd : dungeon.DeadEndCellLocations()) {
    if (!ShouldRemoveDeadend()) continue;
    engine::Vector2 location = deadEnd;
    do {
      csDirectionPicker picker;
      // A modifier of 100 beats every draw from 0 to 99, so the picker turns away from the open
      // side and offers it last. The way back is taken only when there is no other neighbour.
      picker.Constructor(dungeon[location].CalculateDeadEndCorridorDirection(), 100);
      Direction direction = picker.GetNextDirection();
      while (!dungeon.HasAdjacentCellInDirection(location, direction)) {
        if (!picker.HasNextDirection()) {
          throw InvalidOperationException("This should not happen");
        }
        direction = picker.GetNextDirection();
      }
      // Opening into a fully walled cell makes that cell a dead end in turn, so the corridor grows
      // from there until it meets a cell with another opening.
      location = dungeon.CreateCorridor(location, direction);
    } while (dungeon[location].IsDeadEnd());
  }
}

bool csDungeonGenerator::ShouldRemoveDeadend() const {
  // Modifier 50 passes for draws 1 to 49, 100 passes for every draw, and 1 or less for none.
  return csRandom::Instance().Next(1, 99) < deadEndRemovalModifier;
}

csDungeonGenerator::TileGrid csDungeonGenerator::ExpandToTiles(const csDungeon& dungeon) {
  const int32_t w = dungeon.Width();
  const int32_t h = dungeon.Height();
  // Cell (x, y) sits at tile (2x + 1, 2y + 1), with its sides on the even columns and rows around
  // it. A 25 x 25 map gives 52 x 52 tiles; the last column and row stay rock, so the neighbour
  // scan below has something to read at the far edge.
  const auto columns = static_cast<size_t>(2 * w + 2);
  const auto rows = static_cast<size_t>(2 * h + 2);
  TileGrid tiles(columns, std::vector<Tile>(rows, Tile::Rock));
  auto at = [&](int32_t column, int32_t row) -> Tile& {
    return tiles[static_cast<size_t>(column)][static_cast<size_t>(row)];
  };
  auto sideTile = [](Side side, Tile door) {
    switch (side) {
      case Side::Empty:
        return Tile::Corridor;
      case Side::Door:
        return door;
      case Side::Wall:
        break;
    }
    return Tile::Rock;
  };

  for (const engine::Vector2 location : dungeon.CorridorCellLocations()) {
    const auto x = static_cast<int32_t>(location.x);
    const auto y = static_cast<int32_t>(location.y);
    const csDungeonCell& cell = dungeon(x, y);
    at(2 * x + 1, 2 * y + 1) = Tile::Corridor;
    // The north tile of (x, y) is also the south tile of (x, y - 1). Two corridor cells both write
    // it, and agree because the shared side is kept equal in both.
    at(2 * x + 1, 2 * y) = sideTile(cell.northSide, Tile::DoorNS);
    at(2 * x + 1, 2 * y + 2) = sideTile(cell.southSide, Tile::DoorNS);
    at(2 * x, 2 * y + 1) = sideTile(cell.westSide, Tile::DoorEW);
    at(2 * x + 2, 2 * y + 1) = sideTile(cell.eastSide, Tile::DoorEW);
  }

  for (const csDungeonRoom& room : dungeon.Rooms()) {
    const auto left = static_cast<int32_t>(room.Bounds().x);
    const auto top = static_cast<int32_t>(room.Bounds().y);
    // A room 2 wide at left 3 fills columns 7 to 9, which includes the tile between its cells and
    // leaves the outline at 6 and 10. Running after the corridors, this overwrites those under the
    // room.
    for (int32_t column = 2 * left + 1; column < 2 * (left + room.Width()); ++column) {
      for (int32_t row = 2 * top + 1; row < 2 * (top + room.Height()); ++row) {
        at(column, row) = Tile::Room;
      }
    }
  }

  // Rock buried in rock is never seen: it becomes void, decided on the grid as
  // it stood before any change.
  std::vector<std::pair<int32_t, int32_t>> buried;
  for (int32_t column = 1; column <= 2 * w; ++column) {
    for (int32_t row = 1; row <= 2 * h; ++row) {
      bool allRock = at(column, row) == Tile::Rock;
      for (int32_t dc = -1; allRock && dc <= 1; ++dc) {
        for (int32_t dr = -1; allRock && dr <= 1; ++dr) {
          allRock = at(column + dc, row + dr) == Tile::Rock;
        }
      }
      // Only noted here: a tile changed at once would no longer be rock, and its neighbours would
      // fail their own test.
      if (allRock) buried.emplace_back(column, row);
    }
  }
  for (const auto& [column, row] : buried) at(column, row) = Tile::Void;

  // Column 0 and row 0 lack a full ring of neighbours, so they follow the tile just inside them.
  for (int32_t column = 0; column <= 2 * w; ++column) {
    if (at(column, 0) == Tile::Rock && at(column, 1) == Tile::Void) at(column, 0) = Tile::Void;
  }
  // Runs second so that the corner (0, 0) can follow (1, 0), which the loop above may just have
  // changed.
  for (int32_t row = 0; row <= 2 * h; ++row) {
    if (at(0, row) == Tile::Rock && at(1, row) == Tile::Void) at(0, row) = Tile::Void;
  }
  return tiles;
}
