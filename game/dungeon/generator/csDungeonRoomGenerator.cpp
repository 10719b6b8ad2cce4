/*
 * Creates rooms, puts each where it scores best against the corridors, and later gives them doors.
 * PlaceRooms works out the value of each cell once, then tries every corridor cell as the
 * north-west corner of each new room. PlaceRoom moves the room, copies its sides into the dungeon
 * and stores it there. PlaceDoors relies on those stored bounds and on the corridor flags, so it
 * has to run after placement.
 */
#include "game/dungeon/generator/csDungeonRoomGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/dungeon/generator/csRandom.h"

namespace {

using Direction = csDungeonCell::DirectionType;
using Side = csDungeonCell::SideType;

// Marks the cells of the map that lie in `room`.
void Cover(std::vector<uint8_t>& covered, const csDungeonRoom& room, int32_t w, int32_t h) {
  const engine::Rect& b = room.Bounds();
  // The rounded and clamped box only limits the scan to cells of the map; Contains makes the
  // decision.
  const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(b.x)));
  const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(b.y)));
  const int32_t x1 = std::min(w - 1, static_cast<int32_t>(std::ceil(b.xMax())));
  const int32_t y1 = std::min(h - 1, static_cast<int32_t>(std::ceil(b.yMax())));
  for (int32_t x = x0; x <= x1; ++x) {
    for (int32_t y = y0; y <= y1; ++y) {
      if (b.Contains(engine::Vector2(static_cast<float>(x), static_cast<float>(y)))) {
        covered[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)] = 1;
      }
    }
  }
}

// What each cell adds to the score of a room that covers it: 3 for a corridor
// cell, and 1 for each neighbour that is one. Placing rooms changes no corridor
// flag, so this holds for a whole PlaceRooms.
std::vector<int32_t> CellValues(const csDungeon& dungeon) {
  const int32_t w = dungeon.Width();
  const int32_t h = dungeon.Height();
  std::vector<int32_t> values(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  const auto corridor = [&](int32_t x, int32_t y) {
    return dungeon.cells[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)]
        .isCorridor;
  };
  for (int32_t x = 0; x < w; ++x) {
    for (int32_t y = 0; y < h; ++y) {
      // A corridor cell with two corridor neighbours is worth 5, and a plain cell between two
      // corridor cells 2.
      int32_t value = corridor(x, y) ? 3 : 0;
      if (y > 0 && corridor(x, y - 1)) ++value;
      if (y < h - 1 && corridor(x, y + 1)) ++value;
      if (x > 0 && corridor(x - 1, y)) ++value;
      if (x < w - 1 && corridor(x + 1, y)) ++value;
      values[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)] = value;
    }
  }
  return values;
}

// CalculateRoomPlacementScore for a whole-number location, from the cell values
// and the covered cells: the same score without a pass over the placed rooms
// for every cell.
int32_t FastScore(int32_t lx, int32_t ly, int32_t roomWidth, int32_t roomHeight, int32_t w,
                  int32_t h, const std::vector<int32_t>& values,
                  const std::vector<uint8_t>& covered) {
  // On a map 25 wide, a room 3 wide fits at column 20, where 20 + 3 + 1 is 24, but not at 21. Two
  // columns and two rows thus stay free to the east and south.
  if (lx < 0 || ly < 0 || lx + roomWidth + 1 >= w || ly + roomHeight + 1 >= h) return 0;
  int32_t score = 0;
  for (int32_t x = lx; x < lx + roomWidth; ++x) {
    for (int32_t y = ly; y < ly + roomHeight; ++y) {
      const size_t at = static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y);
      // One covered cell rules the spot out, so rooms may touch but not overlap.
      if (covered[at]) return 0;
      score += values[at];
    }
  }
  return score;
}

}  // namespace

void csDungeonRoomGenerator::Constructor(int32_t rooms, int32_t minWidth, int32_t maxWidth,
                                         int32_t minHeight, int32_t maxHeight) {
  noOfRoomsToPlace = rooms;
  minRoomWidth = minWidth;
  maxRoomWidth = maxWidth;
  minRoomHeight = minHeight;
  maxRoomHeight = maxHeight;
}

csDungeonRoom csDungeonRoomGenerator::CreateRoom(bool forceSmall) const {
  // Width is drawn before height; the order decides which size a seed gives.
  const int32_t width = forceSmall ? csRandom::Instance().Next(1, 1)
                                   : csRandom::Instance().Next(minRoomWidth, maxRoomWidth);
  const int32_t height = forceSmall ? csRandom::Instance().Next(1, 1)
                                    : csRandom::Instance().Next(minRoomHeight, maxRoomHeight);
  csDungeonRoom room;
  room.Constructor(width, height);
  // Must come before PlaceRoom moves the bounds, because the walls are found by comparing with
  // them.
  room.InitializeRoomCells();
  return room;
}

void csDungeonRoomGenerator::PlaceRooms(csDungeon& dungeon) const {
  // Which cells lie in a placed room; only the rooms placed below are added
  // while this runs.
  const int32_t w = dungeon.Width();
  const int32_t h = dungeon.Height();
  std::vector<uint8_t> covered(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  // Rooms the dungeon already holds block their cells too.
  for (const csDungeonRoom& placed : dungeon.Rooms()) Cover(covered, placed, w, h);
  const std::vector<int32_t> values = CellValues(dungeon);
  // The corridor cells in column order, the order the placement scans them in.
  std::vector<std::pair<int32_t, int32_t>> corridors;
  for (const engine::Vector2 location : dungeon.CorridorCellLocations()) {
    corridors.emplace_back(static_cast<int32_t>(location.x), static_cast<int32_t>(location.y));
  }
  for (int32_t i = 0; i < noOfRoomsToPlace; ++i) {
    // With 10 rooms and a maximum above 1, the first 5 are 1 x 1 and the other 5 take the
    // configured range. With 5 rooms, the first 2 are small.
    const bool forceSmall = (maxRoomWidth > 1 || maxRoomHeight > 1) && i < noOfRoomsToPlace / 2;
    csDungeonRoom room = CreateRoom(forceSmall);
    // Starting at 0 with a strict comparison means a spot that scores nothing is not used, and
    // among equal scores the first in column order wins.
    int32_t best = 0;
    std::optional<engine::Vector2> bestLocation;
    const int32_t roomWidth = room.Width();
    const int32_t roomHeight = room.Height();
    for (const auto& [x, y] : corridors) {
      const int32_t score = FastScore(x, y, roomWidth, roomHeight, w, h, values, covered);
      if (score > best) {
        best = score;
        bestLocation = engine::Vector2(static_cast<float>(x), static_cast<float>(y));
      }
    }
    // A room without a usable spot is dropped and not retried, though its size has been drawn.
    if (bestLocation) {
      PlaceRoom(*bestLocation, room, dungeon);
      // Has to follow PlaceRoom, which moves the room's bounds; before that they still lie at (0,
      // 0).
      Cover(covered, room, w, h);
    }
  }
}

int32_t csDungeonRoomGenerator::CalculateRoomPlacementScore(const engine::Vector2& location,
                                                            const csDungeonRoom& room,
                                                            const csDungeon& dungeon) const {
  if (!dungeon.Bounds().Contains(location)) return 0;
  const engine::Vector2 farCorner(location.x + static_cast<float>(room.Width()) + 1.0f,
                                  location.y + static_cast<float>(room.Height()) + 1.0f);
  // Also guarantees that every cell read below lies on the map, where the lookup would otherwise
  // throw.
  if (!dungeon.Bounds().Contains(farCorner)) return 0;
  int32_t score = 0;
  for (const engine::Vector2 roomLocation : room.CellLocations()) {
    const engine::Vector2 at(location.x + roomLocation.x, location.y + roomLocation.y);
    // Neighbours inside the room's own area count as well, so a corridor running along the room
    // scores on each cell.
    for (const Direction direction :
         {Direction::North, Direction::South, Direction::West, Direction::East}) {
      if (dungeon.AdjacentCellInDirectionIsCorridor(at, direction)) ++score;
    }
    if (dungeon[at].isCorridor) score += 3;
    for (const csDungeonRoom& placed : dungeon.Rooms()) {
      // Drops the points gathered so far, since an overlap rules out the whole spot.
      if (placed.Bounds().Contains(at)) return 0;
    }
  }
  return score;
}

void csDungeonRoomGenerator::PlaceRoom(const engine::Vector2& location, csDungeonRoom& room,
                                       csDungeon& dungeon) const {
  // Moves only the bounds. The cell locations walked below still start at (0, 0), which is why
  // `location` is added to each.
  room.SetLocation(location);
  const float lastX = static_cast<float>(room.Width() - 1);
  const float lastY = static_cast<float>(room.Height() - 1);
  for (const engine::Vector2 roomLocation : room.CellLocations()) {
    const engine::Vector2 at(roomLocation.x + location.x, roomLocation.y + location.y);
    const csDungeonCell& source = room[roomLocation];
    csDungeonCell& target = dungeon[at];
    // Only the sides are copied. The corridor flag of the dungeon cell survives, and both the
    // scoring of later rooms and PlaceDoors read it.
    target.northSide = source.northSide;
    target.southSide = source.southSide;
    target.westSide = source.westSide;
    target.eastSide = source.eastSide;
    // Wall the outline from the outside too, cutting off corridors that ran in.
    if (roomLocation.x == 0.0f && dungeon.HasAdjacentCellInDirection(at, Direction::West)) {
      dungeon.CreateSide(at, Direction::West, Side::Wall);
    }
    if (roomLocation.x == lastX && dungeon.HasAdjacentCellInDirection(at, Direction::East)) {
      dungeon.CreateSide(at, Direction::East, Side::Wall);
    }
    if (roomLocation.y == 0.0f && dungeon.HasAdjacentCellInDirection(at, Direction::North)) {
      dungeon.CreateSide(at, Direction::North, Side::Wall);
    }
    if (roomLocation.y == lastY && dungeon.HasAdjacentCellInDirection(at, Direction::South)) {
      dungeon.CreateSide(at, Direction::South, Side::Wall);
    }
  }
  // Stored last, so the dungeon's list receives the room with its final bounds, which PlaceDoors
  // reads.
  dungeon.AddRoom(room);
}

void csDungeonRoomGenerator::PlaceDoors(csDungeon& dungeon) const {
  // CreateDoor changes cells but not the list of rooms, so this loop's reference stays valid.
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    // One flag per side limits a room to one door each way; a side with no corridor cell next to
    // it gets none.
    bool west = false;
    bool east = false;
    bool north = false;
    bool south = false;
    const float lastX = static_cast<float>(room.Width() - 1);
    const float lastY = static_cast<float>(room.Height() - 1);
    const engine::Rect& bounds = room.Bounds();
    for (const engine::Vector2 roomLocation : room.CellLocations()) {
      const engine::Vector2 at(bounds.x + roomLocation.x, bounds.y + roomLocation.y);
      // The first matching cell in column order takes the door. Cells under another room can still
      // carry the corridor flag, so a door may also join two touching rooms.
      if (roomLocation.x == 0.0f && !west &&
          dungeon.AdjacentCellInDirectionIsCorridor(at, Direction::West)) {
        dungeon.CreateDoor(at, Direction::West);
        west = true;
      }
      // Separate tests rather than a chain, because in a room one cell wide the same cell lies on
      // both sides. A 1 x 1 room can get four doors.
      if (roomLocation.x == lastX && !east &&
          dungeon.AdjacentCellInDirectionIsCorridor(at, Direction::East)) {
        dungeon.CreateDoor(at, Direction::East);
        east = true;
      }
      if (roomLocation.y == 0.0f && !north &&
          dungeon.AdjacentCellInDirectionIsCorridor(at, Direction::North)) {
        dungeon.CreateDoor(at, Direction::North);
        north = true;
      }
      // The walk goes column by column, so the south door lands in the westernmost column with a
      // corridor cell below it.
      if (roomLocation.y == lastY && !south &&
          dungeon.AdjacentCellInDirectionIsCorridor(at, Direction::South)) {
        dungeon.CreateDoor(at, Direction::South);
        south = true;
      }
    }
  }
}
