/*
 * Follows map generation through its stages: dense maze, closing of dead ends, reconnection of
 * dead ends, rooms, doors, and the expansion to tiles. The stages change one dungeon in place and
 * draw from the shared random source, so the tests seed it first and then run them in that order.
 * Many expectations are exact draw counts, which means that an extra or missing draw in one stage
 * shifts what the later stages produce. The small helpers build maps and generators and turn maps
 * into counts or texts that can be compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/dungeon/generator/ArgumentException.h"
#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "tests/game/dungeon/generator/MapTestSupport.h"

namespace {

using maptest::CellsWhere;
using maptest::Direction;
using maptest::MapTest;
using maptest::Side;
using maptest::Text;
using maptest::Tile;
using maptest::V;

// The inherited set-up resets the shared source, which is why tests can expect absolute draw
// counts such as 288 instead of differences.
class MapMazeTest : public MapTest {};

// The same range serves for width and height, so Rooms(5, 1, 1) asks for five one-cell rooms.
csDungeonRoomGenerator Rooms(int32_t count, int32_t minSize, int32_t maxSize) {
  csDungeonRoomGenerator rooms;
  rooms.Constructor(count, minSize, maxSize, minSize, maxSize);
  return rooms;
}

csDungeonGenerator Generator(int32_t size, int32_t twists, int32_t sparseness, int32_t deadEnds,
                             const csDungeonRoomGenerator& rooms = Rooms(5, 1, 1)) {
  csDungeonGenerator generator;
  generator.Constructor(size, size, twists, sparseness, deadEnds, rooms);
  return generator;
}

// Gives the stage tests a map with no visited cells to start from, without going through Generate.
csDungeon Blank(int32_t size) {
  csDungeon dungeon;
  dungeon.Constructor(size, size);
  dungeon.FlagAllCellsAsUnvisited();
  return dungeon;
}

// An opening shows up in both cells it joins, hence the halving: 35 openings in a 6 x 6 maze are
// counted as 70 open sides. This relies on the two cells agreeing about their shared border.
int32_t OpenSides(const csDungeon& dungeon) {
  int32_t open = 0;
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    open += 4 - dungeon[location].WallCount();
  }
  return open / 2;
}

// Compares sides and flags only. The room lists are not looked at, so equal cells do not prove
// equal rooms.
bool SameCells(const csDungeon& a, const csDungeon& b) {
  for (size_t i = 0; i < a.cells.size(); ++i) {
    const csDungeonCell& x = a.cells[i];
    const csDungeonCell& y = b.cells[i];
    if (x.northSide != y.northSide || x.southSide != y.southSide || x.eastSide != y.eastSide ||
        x.westSide != y.westSide || x.isCorridor != y.isCorridor || x.visited != y.visited) {
      return false;
    }
  }
  return a.cells.size() == b.cells.size();
}

const auto kCorridor = [](const csDungeonCell& cell) { return cell.isCorridor; };

// The doors of a map, each once, as "(x,y)-(x,y)" from the west or north cell.
std::vector<std::string> Doors(const csDungeon& dungeon) {
  // The list follows the column order of the cells, by x and then y, and expected lists must be
  // written in that order. The matching west or north side of the neighbour is left out, or the
  // door would appear twice.
  std::vector<std::string> doors;
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    const csDungeonCell& cell = dungeon[location];
    if (cell.eastSide == Side::Door) {
      doors.push_back(Text(location) + "-" + Text(V(location.x + 1, location.y)));
    }
    if (cell.southSide == Side::Door) {
      doors.push_back(Text(location) + "-" + Text(V(location.x, location.y + 1)));
    }
  }
  return doors;
}

// Pins each stage for one seed, so that a change in the random sequence can be traced to the stage
// that caused it.
TEST_F(MapMazeTest, WorkedExampleStageByStage) {
  Random().Initialize(1);
  const csDungeonGenerator generator = Generator(6, 50, 60, 0);
  csDungeon dungeon = Blank(6);

  generator.CreateDenseMaze(dungeon);
  EXPECT_EQ(dungeon.visitedCells.front(), V(1, 5));
  EXPECT_EQ(Draws(), 288u);
  EXPECT_EQ(CellsWhere(dungeon, kCorridor).size(), 36u);
  EXPECT_TRUE(dungeon.AllCellsAreVisited());
  // 36 cells joined by 35 openings form a tree: all connected, with no loops.
  EXPECT_EQ(OpenSides(dungeon), 35);

  generator.SparsifyMaze(dungeon);
  EXPECT_EQ(Draws(), 288u);
  // Sparseness 60 of 36 cells is 21.6, rounded up to 22 closings, which leaves these 14 cells.
  // Choosing what to close costs no draws.
  EXPECT_EQ(
      CellsWhere(dungeon, kCorridor),
      (std::vector<std::string>{"(0,2)", "(1,2)", "(2,2)", "(2,3)", "(2,4)", "(3,0)", "(3,4)",
                                "(3,5)", "(4,0)", "(4,1)", "(4,2)", "(4,3)", "(4,4)", "(4,5)"}));

  const csDungeon sparse = dungeon;
  generator.RemoveDeadEnds(dungeon);
  // The 14 cells form a single path whose two ends are (0,2) and (3,0). Each end costs one draw
  // even though a removal setting of 0 reconnects neither.
  EXPECT_EQ(Draws(), 290u);
  EXPECT_TRUE(SameCells(dungeon, sparse));

  generator.roomGenerator.PlaceRooms(dungeon);
  std::vector<std::string> rooms;
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    EXPECT_EQ(room.Width(), 1);
    EXPECT_EQ(room.Height(), 1);
    rooms.push_back(Text(room.Bounds().position()));
  }
  EXPECT_EQ(rooms, (std::vector<std::string>{"(1,2)", "(2,2)", "(2,3)", "(0,2)", "(3,0)"}));
  // Ten draws for five rooms, two each for the size. A range of 1..1 still uses up its draw, while
  // choosing the position uses none.
  EXPECT_EQ(Draws(), 300u);

  generator.roomGenerator.PlaceDoors(dungeon);
  // Of the 13 openings along the path, the five that touch a room cell have become doors; the
  // others stay plain openings.
  EXPECT_EQ(Doors(dungeon), (std::vector<std::string>{"(0,2)-(1,2)", "(1,2)-(2,2)", "(2,2)-(2,3)",
                                                      "(2,3)-(2,4)", "(3,0)-(4,0)"}));
  EXPECT_EQ(Draws(), 300u);
}

TEST_F(MapMazeTest, WorkedExampleInOneGenerate) {
  Random().Initialize(1);
  const csDungeon dungeon = Generator(6, 50, 60, 0).Generate();
  // The same total as in the staged run, so Generate has to make the same draws as the stages
  // called by hand.
  EXPECT_EQ(Draws(), 300u);
  EXPECT_EQ(dungeon.Rooms().size(), 5u);
  EXPECT_EQ(Doors(dungeon).size(), 5u);
  EXPECT_EQ(CellsWhere(dungeon, kCorridor).size(), 14u);

  Random().Initialize(1);
  const csDungeon again = Generator(6, 50, 60, 0).Generate();
  EXPECT_TRUE(SameCells(dungeon, again));
}

// After the dense maze every cell is a corridor in one tree, so each closing
// takes exactly one corridor cell away.
TEST_F(MapMazeTest, SparsenessClosesTheQuotedNumberOfDeadEnds) {
  struct Case {
    int32_t size;
    int32_t at30;
    int32_t at60;
  };
  // The quotas are the percentage of all cells, rounded up: 30 percent of 8 x 8 is 19.2 and gives
  // 20, and 60 percent gives 38.4 and 39.
  for (const Case c : {Case{4, 5, 10}, Case{6, 11, 22}, Case{8, 20, 39}, Case{10, 30, 60},
                       Case{12, 44, 87}, Case{25, 188, 375}}) {
    for (const auto& [sparseness, closed] : {std::pair{30, c.at30}, std::pair{60, c.at60}}) {
      SCOPED_TRACE(::testing::Message() << c.size << " at " << sparseness);
      Random().Initialize(3);
      const csDungeonGenerator generator = Generator(c.size, 0, sparseness, 0);
      csDungeon dungeon = Blank(c.size);
      generator.CreateDenseMaze(dungeon);
      generator.SparsifyMaze(dungeon);
      EXPECT_EQ(static_cast<int32_t>(CellsWhere(dungeon, kCorridor).size()),
                c.size * c.size - closed);
    }
  }
}

TEST_F(MapMazeTest, FullSparsenessClosesPassAfterPassDownToOneCell) {
  struct Case {
    int32_t sparseness;
    size_t corridorsLeft;
  };
  // On 36 cells, 90 percent is 32.4, so 33 are closed and 3 remain. At 100 percent the quota of 36
  // cannot be met, because the last cell has no opening left to close.
  for (const Case c : {Case{0, 36}, Case{90, 3}, Case{100, 1}}) {
    Random().Initialize(8);
    const csDungeonGenerator generator = Generator(6, 50, c.sparseness, 0);
    csDungeon dungeon = Blank(6);
    generator.CreateDenseMaze(dungeon);
    generator.SparsifyMaze(dungeon);
    const auto corridors = CellsWhere(dungeon, kCorridor);
    EXPECT_EQ(corridors.size(), c.corridorsLeft) << c.sparseness;
    // Closing a dead end removes one cell and one opening, so the remainder stays a tree with one
    // opening fewer than cells.
    EXPECT_EQ(OpenSides(dungeon), static_cast<int32_t>(c.corridorsLeft) - 1);
  }
}

TEST_F(MapMazeTest, DeadEndRemovalDrawsOncePerDeadEndAndReconnectsBelowTheThreshold) {
  for (const int32_t removal : {0, 100}) {
    SCOPED_TRACE(removal);
    Random().Initialize(5);
    const csDungeonGenerator generator = Generator(8, 50, 60, removal);
    csDungeon dungeon = Blank(8);
    generator.CreateDenseMaze(dungeon);
    generator.SparsifyMaze(dungeon);
    const csDungeon sparse = dungeon;
    const size_t deadEnds =
        CellsWhere(dungeon, [](const csDungeonCell& c) { return c.IsDeadEnd(); }).size();
    // Without any dead end the checks below would hold trivially for a removal of 0.
    ASSERT_GT(deadEnds, 0u);
    const uint64_t before = Draws();
    generator.RemoveDeadEnds(dungeon);
    const auto remaining =
        CellsWhere(dungeon, [](const csDungeonCell& c) { return c.IsDeadEnd(); });
    if (removal == 0) {
      // One draw per dead end decides whether it is reconnected, and at 0 the answer is no each
      // time.
      EXPECT_EQ(Draws() - before, deadEnds);
      EXPECT_TRUE(SameCells(dungeon, sparse));
    } else {
      // Reconnecting takes further draws on top of that decision, so the count is only bounded
      // from below here.
      EXPECT_GT(Draws() - before, deadEnds);
      EXPECT_TRUE(remaining.empty());
      EXPECT_GT(OpenSides(dungeon), OpenSides(sparse));
    }
  }
}

TEST_F(MapMazeTest, ReconnectionCarvesThroughClosedCellsUntilItMeetsTheMaze) {
  // A corridor of three cells along the top of a 3 x 3 map; the rest is closed.
  Random().Initialize(2);
  csDungeon dungeon = Blank(3);
  dungeon.CreateCorridor(V(0, 0), Direction::East);
  dungeon.CreateCorridor(V(1, 0), Direction::East);
  const csDungeonGenerator generator = Generator(3, 0, 0, 100);
  // The dead ends are the two ends of the corridor, (0,0) and (2,0). From (0,0) north and west
  // leave the map and east is already open, so the new passage has to start at (0,1).
  generator.RemoveDeadEnds(dungeon);
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    EXPECT_FALSE(dungeon[location].IsDeadEnd()) << Text(location);
  }
  EXPECT_TRUE(dungeon(0, 1).isCorridor);  // the first dead end can only go south
}

TEST_F(MapMazeTest, OneByOneMapHasNoMazeAndNoCorridor) {
  Random().Initialize(4);
  const csDungeon dungeon = Generator(1, 50, 60, 100).Generate();
  EXPECT_EQ(dungeon(0, 0).WallCount(), 4);
  EXPECT_FALSE(dungeon(0, 0).isCorridor);
  EXPECT_TRUE(dungeon.Rooms().empty());
  // The room sizes are drawn although no room fits on this map. The maze walk and the dead end
  // stage add nothing.
  EXPECT_EQ(Draws(), 2u + 2u * 5u);  // the first cell, then two per room tried
}

TEST_F(MapMazeTest, ZeroSizeFailsOnTheFirstCell) {
  // Several seeds, because the failure must not depend on which location is drawn first.
  for (const int32_t seed : {1, 2, 3, 4}) {
    Random().Initialize(seed);
    try {
      Generator(0, 50, 60, 0).Generate();
      FAIL() << "no error";
    } catch (const ArgumentException& error) {
      EXPECT_STREQ(error.what(), "Location is outside of Dungeon bounds");
      EXPECT_EQ(error.ParamName(), "location");
    }
  }
}

TEST_F(MapMazeTest, DefaultsAndInitialisers) {
  // A generator that has only been created allows rooms up to 6 wide, whereas calling Constructor
  // without arguments keeps the ten rooms but sets their sizes to 1..1.
  csDungeonGenerator generator;
  EXPECT_EQ(generator.Width(), 25);
  EXPECT_EQ(generator.Height(), 25);
  EXPECT_EQ(generator.ChangeDirectionModifier(), 30);
  EXPECT_EQ(generator.SparsenessModifier(), 70);
  EXPECT_EQ(generator.DeadEndRemovalModifier(), 50);
  EXPECT_EQ(generator.roomGenerator.NoOfRoomsToPlace(), 10);
  EXPECT_EQ(generator.roomGenerator.MaxRoomWidth(), 6);
  generator.Constructor();
  EXPECT_EQ(generator.roomGenerator.NoOfRoomsToPlace(), 10);
  EXPECT_EQ(generator.roomGenerator.MinRoomWidth(), 1);
  EXPECT_EQ(generator.roomGenerator.MaxRoomWidth(), 1);
  EXPECT_EQ(generator.roomGenerator.MinRoomHeight(), 1);
  EXPECT_EQ(generator.roomGenerator.MaxRoomHeight(), 1);
}

// Past its 3744th draw the random source repeats one block for every seed, and
// this walk then circles one cell short of done.
TEST_F(MapMazeTest, StalledDenseMazeFailsInBoundedTime) {
  const auto start = std::chrono::steady_clock::now();
  Random().Initialize(6);
  try {
    Generator(10, 100, 60, 0).Generate();
    FAIL() << "no error";
  } catch (const DenseMazeStalledException& error) {
    EXPECT_STREQ(error.what(),
                 "The maze found no unvisited cell in 100000 draws; giving up on this seed");
  }
  // The unproductive draws are capped at 100000. The extra 1000 allows for progress made shortly
  // after draw 3744, where the source starts to repeat.
  EXPECT_LT(Draws(), 3744u + csDungeonGenerator::kMaxDrawsWithoutProgress + 1000u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  // The next seed of a build's retries finishes.
  Random().Initialize(7);
  // Seeding again restores a sequence that depends on the seed, so the earlier stall leaves no
  // trace.
  EXPECT_NO_THROW(Generator(10, 100, 60, 0).Generate());
}

TEST_F(MapMazeTest, ExpandToTilesOfAnEmptyMapIsVoidButTheLastColumnAndRow) {
  const csDungeon dungeon = Blank(3);
  const csDungeonGenerator::TileGrid tiles = csDungeonGenerator::ExpandToTiles(dungeon);
  // Three cells become 2 * 3 + 2 = 8 tiles. Cell (x,y) lands on tile (2x + 1, 2y + 1), with border
  // tiles around it and one more column and row at the end.
  ASSERT_EQ(tiles.size(), 8u);
  for (size_t column = 0; column < 8; ++column) {
    ASSERT_EQ(tiles[column].size(), 8u);
    for (size_t row = 0; row < 8; ++row) {
      EXPECT_EQ(tiles[column][row], column == 7 || row == 7 ? Tile::Rock : Tile::Void)
          << column << "," << row;
    }
  }
}

// Rows of tile codes, top row first: 0 void, 1 rock, 2 corridor, 3 room, 4 door
// in a north or south side, 5 door in a west or east side.
std::vector<std::string> Picture(const csDungeonGenerator::TileGrid& tiles) {
  // The grid is indexed by column first. Appending one character per column to each row turns it
  // round, so the strings read like the map. At least one column is needed for front().
  std::vector<std::string> rows(tiles.front().size());
  for (const auto& column : tiles) {
    for (size_t row = 0; row < column.size(); ++row) {
      rows[row] += static_cast<char>('0' + static_cast<int>(column[row]));
    }
  }
  return rows;
}

TEST_F(MapMazeTest, ExpandToTilesDrawsCorridorsDoorsAndRooms) {
  // (0,0) east to (1,0), south to (1,1); a one-cell room at (1,1) with a door
  // north; (2,2) stays closed.
  csDungeon dungeon = Blank(3);
  dungeon.CreateCorridor(V(0, 0), Direction::East);
  dungeon.CreateCorridor(V(1, 0), Direction::South);
  csDungeonRoom room;
  room.Constructor(1, 1);
  room.InitializeRoomCells();
  // The room must be in place before PlaceDoors runs, since a door depends on a room cell next to
  // the opening.
  csDungeonRoomGenerator().PlaceRoom(V(1, 1), room, dungeon);
  csDungeonRoomGenerator().PlaceDoors(dungeon);
  // The door between (1,0) and (1,1) is the 4 at column 3, row 2. Below it (1,1) shows as 3, so
  // room wins over corridor.
  EXPECT_EQ(Picture(csDungeonGenerator::ExpandToTiles(dungeon)),
            (std::vector<std::string>{
                "11111001",  //
                "12221001",  //
                "11141001",  //
                "00131001",  //
                "00111001",  //
                "00000001",  //
                "00000001",  //
                "11111111",  //
            }));
}

}  // namespace
