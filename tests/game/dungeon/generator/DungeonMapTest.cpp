/*
 * Checks the dungeon map model from the single cell up to the grid, the rooms and the picker that
 * hands out directions for corridors. A map is a grid of cells with four sides each, and
 * operations on a side change the neighbouring cell along with it, so many tests look at both.
 * Where a result depends on chance, the test copies the shared twister before the call and replays
 * the same draws on the copy. This pins the number and order of draws as well as the result, and a
 * seed only repeats its map as long as both stay the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dungeon/generator/ArgumentException.h"
#include "game/dungeon/generator/Exception.h"
#include "game/dungeon/generator/IndexOutOfRangeException.h"
#include "game/dungeon/generator/InvalidOperationException.h"
#include "game/dungeon/generator/csDirectionPicker.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonCell.h"
#include "game/dungeon/generator/csDungeonRoom.h"
#include "tests/game/dungeon/generator/MapTestSupport.h"

namespace {

using maptest::Direction;
using maptest::MapTest;
using maptest::Side;
using maptest::Text;
using maptest::V;

class MapModelTest : public MapTest {};

// Arguments run north, south, east, west, as in the tables below; the visited and corridor marks
// keep their defaults.
csDungeonCell Cell(Side north, Side south, Side east, Side west) {
  csDungeonCell cell;
  cell.northSide = north;
  cell.southSide = south;
  cell.eastSide = east;
  cell.westSide = west;
  return cell;
}

// Building takes two steps: a default object, then Constructor, which sets the size and throws
// ArgumentException for a negative one.
csDungeon Dungeon(int32_t width, int32_t height) {
  csDungeon dungeon;
  dungeon.Constructor(width, height);
  return dungeon;
}

TEST_F(MapModelTest, NewCellIsWalledUnvisitedAndNoCorridor) {
  const csDungeonCell cell;
  EXPECT_EQ(cell.NorthSide(), Side::Wall);
  EXPECT_EQ(cell.SouthSide(), Side::Wall);
  EXPECT_EQ(cell.EastSide(), Side::Wall);
  EXPECT_EQ(cell.WestSide(), Side::Wall);
  EXPECT_FALSE(cell.Visited());
  EXPECT_FALSE(cell.IsCorridor());
  EXPECT_EQ(cell.WallCount(), 4);
  EXPECT_FALSE(cell.IsDeadEnd());
}

// way is read only when throws is false, so the throwing rows leave it as {}.
struct DeadEndCase {
  csDungeonCell cell;
  int32_t wallCount;
  bool deadEnd;
  bool throws;
  Direction way;
};

// A dead end is a cell with exactly three walls, and its way out is the one side that is Empty.
// The two questions can differ: three walls and a door make a dead end, yet asking for the
// direction throws. Doors are not walls, so four doors count 0.
TEST_F(MapModelTest, WallCountDeadEndsAndTheirWayOut) {
  const Side W = Side::Wall;
  const Side E = Side::Empty;
  const Side D = Side::Door;
  const std::vector<DeadEndCase> cases = {
      // north, south, east, west
      {Cell(W, W, W, D), 3, true, true, {}},  // a door is no wall, and no way out either
      {Cell(W, E, E, W), 2, false, true, {}},
      {Cell(W, W, E, W), 3, true, false, Direction::East},
      {Cell(W, W, W, E), 3, true, false, Direction::West},
      {Cell(E, W, W, W), 3, true, false, Direction::North},
      {Cell(W, E, W, W), 3, true, false, Direction::South},
      {Cell(W, W, W, W), 4, false, true, {}},
      {Cell(D, D, D, D), 0, false, true, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const DeadEndCase& c = cases[i];
    EXPECT_EQ(c.cell.WallCount(), c.wallCount);
    EXPECT_EQ(c.cell.IsDeadEnd(), c.deadEnd);
    if (c.throws) {
      // ADD_FAILURE instead of FAIL lets the remaining rows run after a miss. The error is
      // expected to carry an empty message.
      try {
        c.cell.CalculateDeadEndCorridorDirection();
        ADD_FAILURE() << "no error";
      } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "");
      }
    } else {
      EXPECT_EQ(c.cell.CalculateDeadEndCorridorDirection(), c.way);
    }
  }
}

TEST_F(MapModelTest, ConstructorMakesAWalledGridWithItsBounds) {
  csDungeon dungeon = Dungeon(4, 3);
  EXPECT_EQ(dungeon.Width(), 4);
  EXPECT_EQ(dungeon.Height(), 3);
  EXPECT_EQ(dungeon.Bounds(), engine::Rect(0, 0, 4, 3));
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    EXPECT_EQ(dungeon[location].WallCount(), 4) << Text(location);
  }
  EXPECT_TRUE(dungeon.Rooms().empty());
  EXPECT_TRUE(dungeon.visitedCells.empty());
  EXPECT_THROW(Dungeon(-1, 3), ArgumentException);
}

// Fractions are cut off before the lookup, so (2.9, 3.5) reaches cell (2, 3). Both forms of access
// throw for a cell outside the grid; neither wraps round to another column or row.
TEST_F(MapModelTest, IndexerTruncatesAndRefusesCellsOutsideTheGrid) {
  csDungeon dungeon = Dungeon(6, 6);
  dungeon(2, 3).visited = true;
  EXPECT_TRUE(dungeon[V(2.9f, 3.5f)].visited);
  EXPECT_TRUE(dungeon[V(2, 3)].visited);
  for (const engine::Vector2 outside : {V(6, 0), V(-1, 2), V(0, 6), V(0, -1.5f)}) {
    EXPECT_THROW(dungeon[outside], IndexOutOfRangeException) << Text(outside);
  }
  EXPECT_THROW(dungeon(6, 0), IndexOutOfRangeException);
  EXPECT_THROW(dungeon(0, -1), IndexOutOfRangeException);
}

// x is the outer step and y the inner one: a 2 by 3 grid gives the whole of column 0 before column
// 1. Code that walks the cells while drawing random numbers depends on this order.
TEST_F(MapModelTest, CellLocationsRunColumnByColumn) {
  const csDungeon dungeon = Dungeon(2, 3);
  std::vector<std::string> order;
  for (const engine::Vector2 location : dungeon.CellLocations()) order.push_back(Text(location));
  EXPECT_EQ(order,
            (std::vector<std::string>{"(0,0)", "(0,1)", "(0,2)", "(1,0)", "(1,1)", "(1,2)"}));
  // A width of 0 is accepted, unlike -1, and gives a sequence that is at its end from the start.
  EXPECT_EQ(Dungeon(0, 3).CellLocations().begin(), Dungeon(0, 3).CellLocations().end());
}

struct AdjacentCase {
  engine::Vector2 location;
  Direction direction;
  bool expected;
};

// North lowers y and west lowers x, so row 0 has no northern neighbour and column 0 no western
// one. A number that is no direction, 7 here, gives false instead of an error. GetTargetLocation
// holds a value exactly where the first call says true, and callers must check that before they
// dereference it.
TEST_F(MapModelTest, AdjacentCellsExistOnlyInsideTheBounds) {
  const csDungeon dungeon = Dungeon(6, 6);
  const std::vector<AdjacentCase> cases = {
      {V(0, 3), Direction::West, false},
      {V(5, 3), Direction::East, false},
      {V(3, 0), Direction::North, false},
      {V(3, 5), Direction::South, false},
      {V(0, 3), Direction::East, true},
      {V(5, 3), Direction::West, true},
      {V(3, 0), Direction::South, true},
      {V(3, 5), Direction::North, true},
      {V(3, 3), static_cast<Direction>(7), false},
  };
  for (const AdjacentCase& c : cases) {
    EXPECT_EQ(dungeon.HasAdjacentCellInDirection(c.location, c.direction), c.expected)
        << Text(c.location) << " " << static_cast<int>(c.direction);
    EXPECT_EQ(dungeon.GetTargetLocation(c.location, c.direction).has_value(), c.expected);
  }
  // A start outside the grid has no neighbours even where the step would lead inside: west of (6,
  // 0) is (5, 0), a real cell, and the answer is still false.
  for (const engine::Vector2 outside : {V(6, 0), V(-1, 2)}) {
    for (const Direction d :
         {Direction::North, Direction::South, Direction::East, Direction::West}) {
      EXPECT_FALSE(dungeon.HasAdjacentCellInDirection(outside, d)) << Text(outside);
    }
  }
  EXPECT_EQ(*dungeon.GetTargetLocation(V(2, 2), Direction::North), V(2, 1));
  EXPECT_EQ(*dungeon.GetTargetLocation(V(2, 2), Direction::South), V(2, 3));
  EXPECT_EQ(*dungeon.GetTargetLocation(V(2, 2), Direction::East), V(3, 2));
  EXPECT_EQ(*dungeon.GetTargetLocation(V(2, 2), Direction::West), V(1, 2));
}

// Going north from (2, 2) opens its north side and the south side of (2, 1), so each cell drops
// from 4 walls to 3. The return value is the cell reached, from which a caller can carry on
// digging.
TEST_F(MapModelTest, CreateCorridorOpensBothSidesAndMarksBothCells) {
  csDungeon dungeon = Dungeon(6, 6);
  EXPECT_EQ(dungeon.CreateCorridor(V(2, 2), Direction::North), V(2, 1));
  EXPECT_EQ(dungeon(2, 2).northSide, Side::Empty);
  EXPECT_EQ(dungeon(2, 1).southSide, Side::Empty);
  EXPECT_TRUE(dungeon(2, 2).isCorridor);
  EXPECT_TRUE(dungeon(2, 1).isCorridor);
  EXPECT_EQ(dungeon(2, 2).WallCount(), 3);
  EXPECT_EQ(dungeon(2, 1).WallCount(), 3);
  EXPECT_TRUE(dungeon.AdjacentCellInDirectionIsCorridor(V(2, 3), Direction::North));
  // Looking past the edge answers false, whereas creating something there throws.
  EXPECT_FALSE(dungeon.AdjacentCellInDirectionIsCorridor(V(2, 0), Direction::North));
}

TEST_F(MapModelTest, CreateSidePairsOppositeSides) {
  // The member pointers name the side to check in each of the two cells, so one loop body serves
  // all four directions.
  struct Case {
    Direction direction;
    engine::Vector2 neighbour;
    Side csDungeonCell::*here;
    Side csDungeonCell::*there;
  };
  const std::vector<Case> cases = {
      {Direction::North, V(2, 1), &csDungeonCell::northSide, &csDungeonCell::southSide},
      {Direction::South, V(2, 3), &csDungeonCell::southSide, &csDungeonCell::northSide},
      {Direction::East, V(3, 2), &csDungeonCell::eastSide, &csDungeonCell::westSide},
      {Direction::West, V(1, 2), &csDungeonCell::westSide, &csDungeonCell::eastSide},
  };
  for (const Case& c : cases) {
    // A fresh grid for each row, so that the wall counts start from 4 again.
    csDungeon dungeon = Dungeon(5, 5);
    EXPECT_EQ(dungeon.CreateDoor(V(2, 2), c.direction), c.neighbour);
    EXPECT_EQ(dungeon(2, 2).*c.here, Side::Door);
    EXPECT_EQ(dungeon[c.neighbour].*c.there, Side::Door);
    EXPECT_EQ(dungeon(2, 2).WallCount(), 3);
    // A door lowers the wall count just as a corridor does but leaves the corridor mark alone;
    // only CreateCorridor sets that.
    EXPECT_FALSE(dungeon(2, 2).isCorridor);
    // Walling up the same direction undoes the door in both cells, which brings each back to 4.
    dungeon.CreateWall(V(2, 2), c.direction);
    EXPECT_EQ(dungeon(2, 2).WallCount(), 4);
    EXPECT_EQ(dungeon[c.neighbour].WallCount(), 4);
  }
}

TEST_F(MapModelTest, SideOperationsWithoutANeighbourAreRefused) {
  csDungeon dungeon = Dungeon(3, 3);
  try {
    dungeon.CreateCorridor(V(0, 0), Direction::North);
    FAIL() << "no error";
  } catch (const ArgumentException& error) {
    EXPECT_STREQ(error.what(), "There is no adjacent cell in the given direction");
    EXPECT_EQ(error.ParamName(), "location");
  }
  EXPECT_THROW(dungeon.CreateWall(V(2, 2), Direction::East), ArgumentException);
  EXPECT_THROW(dungeon.CreateDoor(V(5, 5), Direction::West), ArgumentException);
  // The refusal comes before any change: the starting cell was not marked as a corridor by the
  // call that threw.
  EXPECT_FALSE(dungeon(0, 0).isCorridor);
}

// Flagging does two things, it marks the cell and appends its location to visitedCells, and the
// list keeps the order of the calls. A second flag on the same cell is an error, so no location is
// listed twice.
TEST_F(MapModelTest, FlaggingVisitedCells) {
  csDungeon dungeon = Dungeon(2, 2);
  dungeon.FlagCellAsVisited(V(1, 0));
  dungeon.FlagCellAsVisited(V(0, 1));
  EXPECT_EQ(dungeon.visitedCells, (std::vector<engine::Vector2>{V(1, 0), V(0, 1)}));
  EXPECT_TRUE(dungeon.AdjacentCellInDirectionIsVisited(V(0, 0), Direction::East));
  EXPECT_FALSE(dungeon.AdjacentCellInDirectionIsVisited(V(0, 0), Direction::North));
  EXPECT_FALSE(dungeon.AllCellsAreVisited());

  struct Case {
    engine::Vector2 location;
    std::string message;
  };
  for (const Case& c : {Case{V(1, 0), "Location is already visited"},
                        Case{V(2, 0), "Location is outside of Dungeon bounds"},
                        Case{V(0, -1), "Location is outside of Dungeon bounds"}}) {
    try {
      dungeon.FlagCellAsVisited(c.location);
      ADD_FAILURE() << Text(c.location);
    } catch (const ArgumentException& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.ParamName(), "location");
    }
  }

  dungeon.FlagCellAsVisited(V(0, 0));
  dungeon.FlagCellAsVisited(V(1, 1));
  EXPECT_TRUE(dungeon.AllCellsAreVisited());
  // Only the marks in the cells are cleared. Since GetRandomVisitedCell draws from the list, it
  // would still return these four locations afterwards.
  dungeon.FlagAllCellsAsUnvisited();
  EXPECT_FALSE(dungeon(1, 1).visited);
  EXPECT_EQ(dungeon.visitedCells.size(), 4u);  // the list is kept
}

// The upper bound of Next is inclusive, so width 7 draws x from 0 to 6 and height 5 draws y from 0
// to 4. The two draws must stay in this order, or the same seed would flag another cell.
TEST_F(MapModelTest, RandomCellPickDrawsXThenY) {
  Random().Initialize(3);
  // Copied by value: drawing from the copy leaves the shared source where it was.
  csMersenneTwister copy = Random().mersenneTwister;
  const int32_t x = copy.Next(0, 6);
  const int32_t y = copy.Next(0, 4);
  csDungeon dungeon = Dungeon(7, 5);
  EXPECT_EQ(dungeon.PickRandomCellAndFlagItAsVisited(), V(x, y));
  EXPECT_TRUE(dungeon[V(x, y)].visited);
  EXPECT_EQ(Draws(), 2u);
}

TEST_F(MapModelTest, RandomVisitedCellNeverReturnsTheGivenLocation) {
  csDungeon dungeon = Dungeon(3, 3);
  try {
    dungeon.GetRandomVisitedCell(V(0, 0));
    FAIL() << "no error";
  } catch (const InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "There are no visited cells to return.");
  }
  dungeon.FlagCellAsVisited(V(1, 1));
  // With only the location itself to draw, drawing again would never end.
  EXPECT_THROW(dungeon.GetRandomVisitedCell(V(1, 1)), InvalidOperationException);
  // The same single entry is fine when another location is given, even one that was never visited
  // itself.
  EXPECT_EQ(dungeon.GetRandomVisitedCell(V(0, 0)), V(1, 1));

  // The list is now (1, 1), (2, 1), (0, 2), which puts the refused location at index 1.
  dungeon.FlagCellAsVisited(V(2, 1));
  dungeon.FlagCellAsVisited(V(0, 2));
  Random().Initialize(11);
  csMersenneTwister copy = Random().mersenneTwister;
  // The copy is carried along through all rounds, so one draw too many or too few would put every
  // later round out of step.
  for (int i = 0; i < 50; ++i) {
    const uint64_t before = Draws();
    const engine::Vector2 picked = dungeon.GetRandomVisitedCell(V(2, 1));
    EXPECT_NE(picked, V(2, 1));
    // Replays the draws: index 1 (the location) is drawn again.
    int32_t index;
    uint64_t expectedDraws = 0;
    do {
      index = copy.Next(0, 2);
      ++expectedDraws;
    } while (index == 1);
    EXPECT_EQ(picked, dungeon.visitedCells[static_cast<size_t>(index)]);
    EXPECT_EQ(Draws() - before, expectedDraws);
  }
}

// The sequences test each cell when they reach it, not when they are created. At (0, 0) the second
// corridor takes (1, 0) from 3 walls to 2 and (2, 0) from 4 to 3, so the walk skips the former and
// finds the latter. Code that digs while it walks must reckon with this.
TEST_F(MapModelTest, LazySequencesSeeChangesAheadOfThem) {
  csDungeon dungeon = Dungeon(3, 1);
  dungeon.CreateCorridor(V(0, 0), Direction::East);  // (0,0) and (1,0) are dead ends
  std::vector<std::string> seen;
  for (const engine::Vector2 location : dungeon.DeadEndCellLocations()) {
    seen.push_back(Text(location));
    if (location == V(0, 0)) {
      dungeon.CreateCorridor(V(1, 0), Direction::East);  // (1,0) stops, (2,0) starts
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"(0,0)", "(2,0)"}));

  std::vector<std::string> corridors;
  for (const engine::Vector2 location : dungeon.CorridorCellLocations()) {
    corridors.push_back(Text(location));
    // All three cells are corridors at the start; the last loses its mark before the walk gets
    // there and is left out.
    dungeon(2, 0).isCorridor = false;
  }
  EXPECT_EQ(corridors, (std::vector<std::string>{"(0,0)", "(1,0)"}));
}

// Each cell is walled only where it touches the outline. In a 3 by 2 room that is west at x 0,
// east at x 2, north at y 0 and south at y 1, while a 1 by 1 room touches it on all sides.
TEST_F(MapModelTest, RoomCellsAreWalledOnTheOutlineOnly) {
  csDungeonRoom single;
  single.Constructor(1, 1);
  single.InitializeRoomCells();
  EXPECT_EQ(single(0, 0).WallCount(), 4);

  csDungeonRoom room;
  room.Constructor(3, 2);
  room.InitializeRoomCells();
  for (const engine::Vector2 location : room.CellLocations()) {
    const csDungeonCell& cell = room[location];
    SCOPED_TRACE(Text(location));
    EXPECT_EQ(cell.westSide, location.x == 0 ? Side::Wall : Side::Empty);
    EXPECT_EQ(cell.eastSide, location.x == 2 ? Side::Wall : Side::Empty);
    EXPECT_EQ(cell.northSide, location.y == 0 ? Side::Wall : Side::Empty);
    EXPECT_EQ(cell.southSide, location.y == 1 ? Side::Wall : Side::Empty);
  }
  // Moving the room changes its Bounds and nothing in its cells.
  room.SetLocation(V(4, 5));
  EXPECT_EQ(room.Bounds(), engine::Rect(4, 5, 3, 2));
  EXPECT_EQ(room(2, 1).eastSide, Side::Wall);  // cells stay addressed from (0, 0)
}

class MapPickerTest : public MapModelTest {};

// The first pick turns away when the modifier is greater than a draw from 0 to 99. With modifier 0
// that cannot happen, yet the draw is still made, and leaving it out would shift every number
// after it.
TEST_F(MapPickerTest, FirstPickWithoutTurningKeepsThePreviousDirectionAfterOneDraw) {
  Random().Initialize(2);
  csMersenneTwister copy = Random().mersenneTwister;
  csDirectionPicker picker;
  picker.Constructor(Direction::East, 0);
  EXPECT_EQ(picker.GetNextDirection(), Direction::East);
  EXPECT_EQ(Draws(), 1u);
  // Spends the same draw on the copy to bring it level with the shared twister.
  copy.Next(0, 99);
  // Every later pick draws only Next(3), refusing East while fewer than three
  // were picked and anything already handed out.
  std::vector<Direction> picked{Direction::East};
  while (picker.HasNextDirection()) {
    Direction expected;
    // Both refusals answer with a new draw, so the replay has to repeat them one for one; a list
    // of the directions left over would use fewer draws and give other maps.
    do {
      do {
        expected = static_cast<Direction>(copy.Next(0, 3));
      } while (expected == Direction::East && picked.size() < 3);
    } while (std::find(picked.begin(), picked.end(), expected) != picked.end());
    picked.push_back(expected);
    EXPECT_EQ(picker.GetNextDirection(), expected);
  }
  // Equal mti values show that the picker moved the twister on as far as the replay did.
  EXPECT_EQ(Random().mersenneTwister.mti, copy.mti);
  EXPECT_EQ(picker.directionsPicked, picked);
}

TEST_F(MapPickerTest, FirstPickTurnsWhenTheDrawIsBelowTheModifier) {
  for (const int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Random().Initialize(seed);
    csMersenneTwister copy = Random().mersenneTwister;
    // With modifier 50, draws 0 to 49 turn and 50 to 99 go straight on.
    const bool turns = 50 > copy.Next(0, 99);
    csDirectionPicker picker;
    picker.Constructor(Direction::South, 50);
    EXPECT_EQ(picker.GetNextDirection() != Direction::South, turns) << seed;

    csDirectionPicker always;
    // The highest draw is 99, so modifier 100 turns for every seed.
    always.Constructor(Direction::South, 100);
    EXPECT_NE(always.GetNextDirection(), Direction::South);
  }
}

TEST_F(MapPickerTest, HandsOutEachDirectionOnceThenRefuses) {
  Random().Initialize(4);
  csDirectionPicker picker;
  picker.Constructor(Direction::West, 100);
  std::vector<Direction> picked;
  for (int i = 0; i < 4; ++i) picked.push_back(picker.GetNextDirection());
  EXPECT_NE(picked[0], Direction::West);
  EXPECT_EQ(picked[3], Direction::West);  // only the fourth may be the previous direction
  // The order of the middle picks depends on the seed; sorting leaves only the question whether
  // each direction came exactly once.
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (std::vector<Direction>{Direction::North, Direction::South, Direction::East,
                                            Direction::West}));
  EXPECT_FALSE(picker.HasNextDirection());
  try {
    // Asking a fifth time throws, so callers check HasNextDirection first.
    picker.GetNextDirection();
    FAIL() << "no error";
  } catch (const InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "No directions available");
  }
}

}  // namespace
