// The generator answers its hot loops from the cells directly; these tests hold
// it to the plain walk over the map's own operations, draw for draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csDirectionPicker.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "tests/game/dungeon/generator/MapTestSupport.h"

namespace {

using maptest::Direction;
using maptest::ForceNextOutput;
using maptest::MapTest;
using maptest::Text;

class MapReferenceTest : public MapTest {};

// The dense maze as the map's operations spell it out; gives up like the
// generator so that stalling seeds end.
bool ReferenceDenseMaze(csDungeon& dungeon, int32_t modifier) {
  csRandom& random = csRandom::Instance();
  engine::Vector2 location = dungeon.PickRandomCellAndFlagItAsVisited();
  // Until the first corridor is carved, each picker is built with North as the previous direction.
  Direction previous = Direction::North;
  // Taken after the starting cell is picked, so that pick does not count towards the stall limit.
  uint64_t progress = random.DrawCount();
  while (!dungeon.AllCellsAreVisited()) {
    auto picker = std::make_unique<csDirectionPicker>();
    picker->Constructor(previous, modifier);
    Direction direction = picker->GetNextDirection();
    // The order of the two questions matters: whether the neighbour was visited is asked only once
    // a neighbour is known to exist, so a direction leading off the map never reaches the second
    // call.
    while (!dungeon.HasAdjacentCellInDirection(location, direction) ||
           dungeon.AdjacentCellInDirectionIsVisited(location, direction)) {
      if (picker->HasNextDirection()) {
        direction = picker->GetNextDirection();
      } else {
        // The limit is looked at only when a picker has run out of directions. It measures the
        // draws since the last carved corridor, not since the start, so a long walk that keeps
        // carving is never cut off.
        if (random.DrawCount() - progress > csDungeonGenerator::kMaxDrawsWithoutProgress) {
          return false;
        }
        // A boxed-in walk moves to another visited cell and starts a fresh picker. The previous
        // direction stays that of the last carved corridor, because a jump is not a step.
        location = dungeon.GetRandomVisitedCell(location);
        picker = std::make_unique<csDirectionPicker>();
        picker->Constructor(previous, modifier);
        direction = picker->GetNextDirection();
      }
    }
    // The walk goes on from the location CreateCorridor returns. That cell has to be flagged as
    // visited here, or the outer loop would not see the map fill up.
    location = dungeon.CreateCorridor(location, direction);
    dungeon.FlagCellAsVisited(location);
    previous = direction;
    progress = random.DrawCount();
  }
  return true;
}

// Room placement as the scoring operation spells it out.
void ReferencePlaceRooms(const csDungeonRoomGenerator& generator, csDungeon& dungeon) {
  for (int32_t i = 0; i < generator.noOfRoomsToPlace; ++i) {
    // Integer division rounds down: with 5 rooms, i = 0 and 1 are forced small and the other three
    // are not. When both maxima are 1 nothing is forced.
    const bool forceSmall = (generator.maxRoomWidth > 1 || generator.maxRoomHeight > 1) &&
                            i < generator.noOfRoomsToPlace / 2;
    // The room is made before a place is sought, so a room that ends up dropped has still used its
    // draws and the later rooms keep their sizes.
    csDungeonRoom room = generator.CreateRoom(forceSmall);
    int32_t best = 0;
    std::optional<engine::Vector2> bestLocation;
    for (const engine::Vector2 location : dungeon.CorridorCellLocations()) {
      const int32_t score = generator.CalculateRoomPlacementScore(location, room, dungeon);
      // Strictly greater, starting from 0: a location scoring 0 is never taken, and among equal
      // scores the first one in CorridorCellLocations order stays.
      if (score > best) {
        best = score;
        bestLocation = location;
      }
    }
    if (bestLocation) generator.PlaceRoom(*bestLocation, room, dungeon);
  }
}

// Compares sizes first, so the loops below can index both maps with one counter. Rooms are
// compared by position in the list, which makes the order of placement part of the result.
bool SameMap(const csDungeon& a, const csDungeon& b) {
  if (a.cells.size() != b.cells.size() || a.visitedCells != b.visitedCells ||
      a.Rooms().size() != b.Rooms().size()) {
    return false;
  }
  for (size_t i = 0; i < a.cells.size(); ++i) {
    const csDungeonCell& x = a.cells[i];
    const csDungeonCell& y = b.cells[i];
    if (x.northSide != y.northSide || x.southSide != y.southSide || x.eastSide != y.eastSide ||
        x.westSide != y.westSide || x.isCorridor != y.isCorridor || x.visited != y.visited) {
      return false;
    }
  }
  for (size_t i = 0; i < a.Rooms().size(); ++i) {
    if (!(a.Rooms()[i].Bounds() == b.Rooms()[i].Bounds())) return false;
  }
  return true;
}

// Runs both walks from the same seed on separate maps of equal size. A seed on which the plain
// walk gives up must make the generator throw, and after the same number of draws.
TEST_F(MapReferenceTest, DenseMazeWalksAsTheMapOperationsDo) {
  struct Size {
    int32_t w;
    int32_t h;
  };
  int32_t compared = 0;
  for (const Size size : {Size{1, 1}, Size{2, 1}, Size{1, 5}, Size{3, 3}, Size{7, 3}, Size{6, 6},
                          Size{10, 10}, Size{12, 12}}) {
    for (const int32_t twists : {0, 30, 50, 100}) {
      for (int32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message()
                     << size.w << "x" << size.h << " twists " << twists << " seed " << seed);
        csDungeon reference;
        reference.Constructor(size.w, size.h);
        Random().Initialize(seed);
        const uint64_t start = Draws();
        const bool finished = ReferenceDenseMaze(reference, twists);
        const uint64_t referenceDraws = Draws() - start;

        csDungeonGenerator generator;
        generator.Constructor(size.w, size.h, twists, 0, 0, csDungeonRoomGenerator());
        csDungeon dungeon;
        dungeon.Constructor(size.w, size.h);
        // Seeding again puts the shared stream back to where the reference walk began. Without it
        // the generator would go on from the reference's last draw.
        Random().Initialize(seed);
        const uint64_t again = Draws();
        if (finished) {
          generator.CreateDenseMaze(dungeon);
          ASSERT_TRUE(SameMap(dungeon, reference));
          ++compared;
        } else {
          EXPECT_THROW(generator.CreateDenseMaze(dungeon), DenseMazeStalledException);
        }
        // Checked for stalled seeds too. Equal maps alone would not show a surplus draw, which
        // would shift whatever is drawn next.
        EXPECT_EQ(Draws() - again, referenceDraws);
      }
    }
  }
  // There are 8 sizes, 4 twist values and 12 seeds, 384 runs in all. Requiring more than 300
  // finished ones keeps the test from passing on stalls alone.
  EXPECT_GT(compared, 300);
}

TEST_F(MapReferenceTest, RoomsArePlacedAsTheScoreOperationDecides) {
  struct RoomSettings {
    int32_t count;
    int32_t min;
    int32_t max;
  };
  for (const int32_t size : {4, 6, 8, 12}) {
    // The settings include a range of 1 only, where no room is forced small, and one whose minimum
    // of 2 lies above its maximum of 1.
    for (const RoomSettings rooms :
         {RoomSettings{5, 1, 1}, RoomSettings{25, 1, 2}, RoomSettings{10, 2, 2},
          RoomSettings{6, 1, 3}, RoomSettings{4, 2, 1}}) {
      for (int32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(::testing::Message() << size << " rooms " << rooms.count << " of " << rooms.min
                                          << ".." << rooms.max << " seed " << seed);
        csDungeonGenerator maze;
        // The fourth argument grows with the seed, from 35 for seed 1 to 70 for seed 8, so the
        // rooms meet differently thinned mazes.
        maze.Constructor(size, size, 0, 30 + 5 * seed, 25, csDungeonRoomGenerator());
        csDungeon base;
        base.Constructor(size, size);
        Random().Initialize(seed);
        maze.CreateDenseMaze(base);
        maze.SparsifyMaze(base);
        maze.RemoveDeadEnds(base);

        csDungeonRoomGenerator generator;
        generator.Constructor(rooms.count, rooms.min, rooms.max, rooms.min, rooms.max);
        csDungeon reference = base;
        Random().Initialize(seed + 100);
        ReferencePlaceRooms(generator, reference);
        csDungeon dungeon = base;
        Random().Initialize(seed + 100);
        generator.PlaceRooms(dungeon);
        ASSERT_TRUE(SameMap(dungeon, reference));
        // Two draws for each room, placed or dropped: 25 rooms leave the index at 50.
        EXPECT_EQ(Random().mersenneTwister.mti, 2 * rooms.count);
      }
    }
  }
}

// Next(0, 3) is read off a table of steps; it must agree with the formula for
// every output. The formula never falls as the output grows, so agreeing at
// both sides of every step and across a broad sample settles it.
TEST_F(MapReferenceTest, QuarterDrawAgreesWithTheFormula) {
  // The divisor is the largest output itself, so that output scales to 1.0 and then to 4.0. This
  // is why the formula below has to cap its result at 3.
  const double d1 = 1.0 / 4294967295.0;
  auto formula = [d1](uint32_t x) {
    const double r = std::floor(0.0 + (static_cast<double>(x) * d1) * 4.0);
    return static_cast<int32_t>(r > 3.0 ? 3.0 : r);
  };
  std::vector<uint32_t> outputs = {0u, 1u, 4294967295u, 4294967294u};
  // The result steps up at these three values: 1073741823 still gives 0 and 1073741824 gives 1.
  // Three outputs on either side of each step are tried.
  for (const uint32_t quarter : {1073741824u, 2147483648u, 3221225472u}) {
    for (int64_t d = -3; d <= 3; ++d) outputs.push_back(static_cast<uint32_t>(quarter + d));
  }
  std::mt19937 sample(99);
  for (int i = 0; i < 200000; ++i) outputs.push_back(static_cast<uint32_t>(sample()));
  csMersenneTwister twister;
  for (const uint32_t x : outputs) {
    // The output is forced anew before each call, since a call to Next uses it up. The second call
    // passes the bounds the other way round and must give the same number.
    ForceNextOutput(twister, x);
    ASSERT_EQ(twister.Next(0, 3), formula(x)) << x;
    ForceNextOutput(twister, x);
    ASSERT_EQ(twister.Next(3, 0), formula(x)) << x;
  }
}

}  // namespace
