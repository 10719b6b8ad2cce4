/*
 * Checks how rooms are sized, scored, placed and joined by doors on small square maps. Maps come
 * in two kinds: fully carved ones, where the maze leaves every cell a corridor, and blank ones
 * given a few corridors by hand so that scores can be counted on paper. The random stream is
 * shared, and carving a map reseeds it, so draw counts are taken after the map is made. Doors
 * depend on the rooms already on the map, so PlaceRoom always comes before PlaceDoors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoom.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "tests/game/dungeon/generator/MapTestSupport.h"

namespace {

using maptest::Direction;
using maptest::MapTest;
using maptest::Side;
using maptest::Text;
using maptest::V;

class MapRoomsTest : public MapTest {};

// Width and height share one range, so a test that needs them to differ has to call Constructor
// itself.
csDungeonRoomGenerator Rooms(int32_t count, int32_t minSize, int32_t maxSize) {
  csDungeonRoomGenerator rooms;
  rooms.Constructor(count, minSize, maxSize, minSize, maxSize);
  return rooms;
}

// A map where every cell is a corridor: the dense maze alone.
csDungeon AllCorridor(int32_t size, int32_t seed) {
  // Reseeds the shared stream and leaves it just past the maze's draws. Whatever the caller places
  // next draws from there.
  csRandom::Instance().Initialize(seed);
  csDungeonGenerator generator;
  generator.Constructor(size, size, 0, 0, 0, Rooms(0, 1, 1));
  csDungeon dungeon;
  dungeon.Constructor(size, size);
  generator.CreateDenseMaze(dungeon);
  return dungeon;
}

csDungeon Blank(int32_t size) {
  csDungeon dungeon;
  dungeon.Constructor(size, size);
  return dungeon;
}

csDungeonRoom Room(int32_t width, int32_t height) {
  csDungeonRoom room;
  room.Constructor(width, height);
  room.InitializeRoomCells();
  return room;
}

TEST_F(MapRoomsTest, DefaultsAndInitialiser) {
  csDungeonRoomGenerator rooms;
  EXPECT_EQ(rooms.NoOfRoomsToPlace(), 10);
  EXPECT_EQ(rooms.MinRoomWidth(), 1);
  EXPECT_EQ(rooms.MaxRoomWidth(), 6);
  EXPECT_EQ(rooms.MinRoomHeight(), 1);
  EXPECT_EQ(rooms.MaxRoomHeight(), 6);
  // All five values differ, so a width taken for a height, or a minimum for a maximum, shows up
  // below.
  rooms.Constructor(3, 2, 4, 1, 5);
  EXPECT_EQ(rooms.noOfRoomsToPlace, 3);
  EXPECT_EQ(rooms.minRoomWidth, 2);
  EXPECT_EQ(rooms.maxRoomWidth, 4);
  EXPECT_EQ(rooms.minRoomHeight, 1);
  EXPECT_EQ(rooms.maxRoomHeight, 5);
}

// Five rooms take ten draws although the range 1..1 leaves nothing to choose. Skipping the draw
// for a fixed size would shift all later random results.
TEST_F(MapRoomsTest, SmallestRoomsAreNeverForcedAndStillDrawTwice) {
  csDungeon dungeon = AllCorridor(8, 1);
  const uint64_t before = Draws();
  Rooms(5, 1, 1).PlaceRooms(dungeon);
  EXPECT_EQ(Draws() - before, 10u);
  ASSERT_EQ(dungeon.Rooms().size(), 5u);
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    EXPECT_EQ(room.Width(), 1);
    EXPECT_EQ(room.Height(), 1);
  }
}

// The first half of the rooms (by integer division) are 1 x 1 when larger ones
// are allowed; each room draws its width, then its height, either way.
TEST_F(MapRoomsTest, FirstHalfOfTheRoomsIsForcedSmall) {
  struct Case {
    int32_t count;
    int32_t forced;
  };
  // Becomes true once a forced room would have come out larger if drawn freely. If that never
  // happened, the test could not tell forcing from luck.
  bool forcingMattered = false;
  for (const Case c : {Case{5, 2}, Case{1, 0}, Case{4, 2}}) {
    for (const int32_t seed : {1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(::testing::Message() << c.count << " rooms, seed " << seed);
      csDungeon dungeon = AllCorridor(12, seed);
      // Both are copies taken after the maze is carved. The predictions run on them, so the shared
      // stream is still untouched when PlaceRooms starts.
      csMersenneTwister forced = Random().mersenneTwister;
      csMersenneTwister unforced = Random().mersenneTwister;
      std::vector<std::string> expected;
      for (int32_t i = 0; i < c.count; ++i) {
        const bool small = i < c.forced;
        // A forced room asks for 1..1 instead of skipping the draw, so the rooms after it see the
        // same outputs as they would without forcing.
        const int32_t w = small ? forced.Next(1, 1) : forced.Next(1, 2);
        const int32_t h = small ? forced.Next(1, 1) : forced.Next(1, 2);
        const int32_t freeW = unforced.Next(1, 2);
        const int32_t freeH = unforced.Next(1, 2);
        if (small && (freeW != 1 || freeH != 1)) forcingMattered = true;
        expected.push_back(std::to_string(w) + "x" + std::to_string(h));
      }
      Rooms(c.count, 1, 2).PlaceRooms(dungeon);
      std::vector<std::string> placed;
      for (const csDungeonRoom& room : dungeon.Rooms()) {
        placed.push_back(std::to_string(room.Width()) + "x" + std::to_string(room.Height()));
      }
      // Equality of the whole list also requires that no room was dropped and that rooms are
      // stored in the order they were made.
      EXPECT_EQ(placed, expected);
      EXPECT_EQ(Random().mersenneTwister.mti, forced.mti);
    }
  }
  EXPECT_TRUE(forcingMattered);
}

// On this 6 x 6 map columns and rows 4 and 5 must stay free of rooms. A 1 x 1 room may start at 3
// at most, and a 2 x 2 room at 2, since it then covers 2 and 3.
TEST_F(MapRoomsTest, RoomsKeepTwoCellsFromTheEastAndSouthEdges) {
  const csDungeon dungeon = AllCorridor(6, 3);
  const csDungeonRoomGenerator generator = Rooms(1, 1, 2);
  struct Case {
    int32_t size;
    int32_t lastCorner;
  };
  for (const Case c : {Case{1, 3}, Case{2, 2}}) {
    const csDungeonRoom room = Room(c.size, c.size);
    // Every cell here is a corridor, so corridor counts cannot bring a score down to 0; only the
    // edge rule can.
    for (const engine::Vector2 location : dungeon.CellLocations()) {
      const bool allowed = location.x <= c.lastCorner && location.y <= c.lastCorner;
      EXPECT_EQ(generator.CalculateRoomPlacementScore(location, room, dungeon) > 0, allowed)
          << c.size << " at " << Text(location);
    }
    // A location off the map, on either side, scores 0 and does not raise an error.
    EXPECT_EQ(generator.CalculateRoomPlacementScore(V(-1, 0), room, dungeon), 0);
    EXPECT_EQ(generator.CalculateRoomPlacementScore(V(6, 0), room, dungeon), 0);
  }
}

// The two carvings make (1,1), (2,1) and (1,2) corridors. A covered corridor cell is worth 3 and
// each corridor neighbour of a room cell 1.
TEST_F(MapRoomsTest, ScoreCountsCorridorNeighboursAndCoverAndRefusesOverlap) {
  csDungeon dungeon = Blank(6);
  dungeon.CreateCorridor(V(1, 1), Direction::East);
  dungeon.CreateCorridor(V(1, 1), Direction::South);
  const csDungeonRoomGenerator generator = Rooms(1, 1, 1);
  // Covering (1,1) gives 3, and its neighbours (2,1) and (1,2) give 1 each.
  EXPECT_EQ(generator.CalculateRoomPlacementScore(V(1, 1), Room(1, 1), dungeon), 5);
  EXPECT_EQ(generator.CalculateRoomPlacementScore(V(0, 0), Room(1, 1), dungeon), 0);
  // This cell is no corridor itself; its only point comes from the neighbour (1,1).
  EXPECT_EQ(generator.CalculateRoomPlacementScore(V(0, 1), Room(1, 1), dungeon), 1);
  // 2 x 2 over (1,1)..(2,2): three covered corridors, and each cell's corridor
  // neighbours, those inside the room included.
  EXPECT_EQ(generator.CalculateRoomPlacementScore(V(1, 1), Room(2, 2), dungeon), 9 + 2 + 1 + 1 + 2);

  csDungeonRoom room = Room(1, 1);
  generator.PlaceRoom(V(1, 1), room, dungeon);
  // The same place scored 5 before the room stood there. Overlap in a single cell is enough: the 2
  // x 2 room below shares only (1,1) with it.
  EXPECT_EQ(generator.CalculateRoomPlacementScore(V(1, 1), Room(1, 1), dungeon), 0);
  EXPECT_EQ(generator.CalculateRoomPlacementScore(V(0, 0), Room(2, 2), dungeon), 0);
}

TEST_F(MapRoomsTest, RoomWithNowhereToGoIsDropped) {
  csDungeon dungeon = Blank(6);
  // The corridor cells are (4,4), (5,4) and (4,5). Rooms must stay within columns and rows 0 to 3,
  // where no cell covers or touches one of these, so each allowed place scores 0.
  dungeon.CreateCorridor(V(4, 4), Direction::East);
  dungeon.CreateCorridor(V(4, 4), Direction::South);
  Random().Initialize(1);
  Rooms(3, 1, 2).PlaceRooms(dungeon);
  EXPECT_TRUE(dungeon.Rooms().empty());
  // Three rooms draw twice each even though none of them finds a place.
  EXPECT_EQ(Draws(), 6u);
}

TEST_F(MapRoomsTest, BestPlaceWinsAndTiesKeepTheEarlierLocation) {
  csDungeon dungeon = Blank(6);
  // Two equal corridor pairs; the one first in column order wins.
  dungeon.CreateCorridor(V(3, 0), Direction::South);
  // Each cell of both pairs scores 4: 3 for itself and 1 for its partner. Column 0 is scanned
  // before column 3, so (0,2) comes before (0,3), (3,0) and (3,1).
  dungeon.CreateCorridor(V(0, 2), Direction::South);
  Random().Initialize(1);
  Rooms(1, 1, 1).PlaceRooms(dungeon);
  ASSERT_EQ(dungeon.Rooms().size(), 1u);
  EXPECT_EQ(dungeon.Rooms().front().Bounds().position(), V(0, 2));
}

// The room covers columns 1 and 2 and rows 2 and 3. Its sides within the room are opened and those
// on the outline walled, and the cells outside get the matching wall, so both cells of a shared
// side agree.
TEST_F(MapRoomsTest, PlacedRoomIsWalledOnBothSidesOfItsOutline) {
  csDungeon dungeon = AllCorridor(6, 2);
  csDungeonRoom room = Room(2, 2);
  Rooms(1, 2, 2).PlaceRoom(V(1, 2), room, dungeon);
  // PlaceRoom also writes the position into the caller's room, not just into the one the map
  // holds.
  EXPECT_EQ(room.Bounds(), engine::Rect(1, 2, 2, 2));
  ASSERT_EQ(dungeon.Rooms().size(), 1u);
  EXPECT_EQ(dungeon.Rooms().front().Bounds(), engine::Rect(1, 2, 2, 2));
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    const csDungeonCell& cell = dungeon[location];
    const int x = static_cast<int>(location.x);
    const int y = static_cast<int>(location.y);
    const bool in = x >= 1 && x <= 2 && y >= 2 && y <= 3;
    SCOPED_TRACE(Text(location));
    EXPECT_TRUE(cell.isCorridor);  // flags are left alone
    if (in) {
      EXPECT_EQ(cell.westSide, x == 1 ? Side::Wall : Side::Empty);
      EXPECT_EQ(cell.eastSide, x == 2 ? Side::Wall : Side::Empty);
      EXPECT_EQ(cell.northSide, y == 2 ? Side::Wall : Side::Empty);
      EXPECT_EQ(cell.southSide, y == 3 ? Side::Wall : Side::Empty);
    }
    if (x == 0 && (y == 2 || y == 3)) {
      EXPECT_EQ(cell.eastSide, Side::Wall);
    }
    if (x == 3 && (y == 2 || y == 3)) {
      EXPECT_EQ(cell.westSide, Side::Wall);
    }
    if (y == 1 && (x == 1 || x == 2)) {
      EXPECT_EQ(cell.southSide, Side::Wall);
    }
    if (y == 4 && (x == 1 || x == 2)) {
      EXPECT_EQ(cell.northSide, Side::Wall);
    }
  }
}

TEST_F(MapRoomsTest, OneDoorPerSideAtTheFirstCellThatTouchesACorridor) {
  csDungeon dungeon = Blank(6);
  // Setting the flag directly carves nothing, so any door found below must come from PlaceDoors.
  dungeon(0, 1).isCorridor = true;
  dungeon(1, 0).isCorridor = true;
  dungeon(2, 0).isCorridor = true;
  csDungeonRoom room = Room(2, 1);
  const csDungeonRoomGenerator generator = Rooms(1, 1, 2);
  generator.PlaceRoom(V(1, 1), room, dungeon);
  generator.PlaceDoors(dungeon);
  // The room covers (1,1) and (2,1). On the north side both cells touch a corridor, yet only the
  // first gets the door. Each door is set on the cells at both sides of it, and the east and south
  // sides, which touch no corridor, stay walls.
  EXPECT_EQ(dungeon(1, 1).westSide, Side::Door);
  EXPECT_EQ(dungeon(0, 1).eastSide, Side::Door);
  EXPECT_EQ(dungeon(1, 1).northSide, Side::Door);
  EXPECT_EQ(dungeon(1, 0).southSide, Side::Door);
  EXPECT_EQ(dungeon(2, 1).northSide, Side::Wall);
  EXPECT_EQ(dungeon(2, 0).southSide, Side::Wall);
  EXPECT_EQ(dungeon(2, 1).eastSide, Side::Wall);
  EXPECT_EQ(dungeon(1, 1).southSide, Side::Wall);
}

// Placing a room leaves the corridor flags as they are, so each room's cell still counts as a
// corridor for the room next to it.
TEST_F(MapRoomsTest, RoomsThatTouchOnCorridorCellsGetADoorBetweenThem) {
  csDungeon dungeon = Blank(6);
  dungeon.CreateCorridor(V(1, 1), Direction::East);
  const csDungeonRoomGenerator generator = Rooms(2, 1, 1);
  csDungeonRoom west = Room(1, 1);
  csDungeonRoom east = Room(1, 1);
  generator.PlaceRoom(V(1, 1), west, dungeon);
  generator.PlaceRoom(V(2, 1), east, dungeon);
  // Placement has walled off the passage carved between the two cells; only PlaceDoors opens it
  // again.
  EXPECT_EQ(dungeon(1, 1).eastSide, Side::Wall);
  generator.PlaceDoors(dungeon);
  EXPECT_EQ(dungeon(1, 1).eastSide, Side::Door);
  EXPECT_EQ(dungeon(2, 1).westSide, Side::Door);
}

}  // namespace
