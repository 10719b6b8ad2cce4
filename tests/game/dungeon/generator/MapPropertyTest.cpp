/*
 * Generates whole maps over a grid of settings and seeds and holds each one against a set of
 * structural rules. Check walks the finished map and returns the first broken rule as text, or an
 * empty string, and the sweep asserts on that string with Describe naming the settings and seed to
 * replay. The rules are tested in order, and later ones lean on earlier ones having passed. A
 * second test generates twice from one seed and compares the results. The generators draw from one
 * shared random source, so it has to be seeded before each Generate.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "tests/game/dungeon/generator/MapTestSupport.h"

namespace {

using maptest::Direction;
using maptest::MapTest;
using maptest::Side;
using maptest::Text;
using maptest::V;

class MapPropertyTest : public MapTest {};

// The sweep fills this by position, so the order of the fields must match the braces there. One
// size serves for width and height, and one room range for both room dimensions.
struct Settings {
  int32_t size;
  int32_t rooms;
  int32_t roomMin;
  int32_t roomMax;
  // Goes into the generator's sparseness argument, so a higher value leaves fewer corridor cells:
  // 60 closes more of the maze than 30.
  int32_t corridors;
  int32_t twists;
  int32_t deadEnds;
};

std::string Describe(const Settings& s, int32_t seed) {
  return "size " + std::to_string(s.size) + ", rooms " + std::to_string(s.rooms) + " of " +
         std::to_string(s.roomMin) + ".." + std::to_string(s.roomMax) + ", corridors " +
         std::to_string(s.corridors) + ", twists " + std::to_string(s.twists) + ", dead ends " +
         std::to_string(s.deadEnds) + ", seed " + std::to_string(seed);
}

const Direction kDirections[] = {Direction::North, Direction::South, Direction::East,
                                 Direction::West};

Side SideOf(const csDungeonCell& cell, Direction direction) {
  switch (direction) {
    case Direction::North:
      return cell.northSide;
    case Direction::South:
      return cell.southSide;
    case Direction::East:
      return cell.eastSide;
    case Direction::West:
      return cell.westSide;
  }
  // Reached only for a value outside the four directions; it then counts as closed.
  return Side::Wall;
}

Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::North:
      return Direction::South;
    case Direction::South:
      return Direction::North;
    case Direction::East:
      return Direction::West;
    case Direction::West:
      return Direction::East;
  }
  return direction;
}

bool InRoom(const csDungeon& dungeon, const engine::Vector2& location) {
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    if (room.Bounds().Contains(location)) return true;
  }
  return false;
}

// Every property a finished map must have; returns the first one broken.
std::string Check(const csDungeon& dungeon, const Settings& s) {
  const int32_t w = dungeon.Width();
  const int32_t h = dungeon.Height();
  if (w != s.size || h != s.size) return "wrong size";

  // Sides agree across every border, and nothing opens out of the map.
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    const csDungeonCell& cell = dungeon[location];
    for (const Direction direction : kDirections) {
      const auto target = dungeon.GetTargetLocation(location, direction);
      if (!target) {
        // A border cell has no neighbour to compare with, so its outer side must be a wall; a door
        // there fails too. The continue keeps the empty target from being dereferenced below.
        if (SideOf(cell, direction) != Side::Wall)
          return "opening out of the map at " + Text(location);
        continue;
      }
      if (SideOf(cell, direction) != SideOf(dungeon[*target], Opposite(direction))) {
        return "sides disagree at " + Text(location);
      }
    }
  }

  // Rooms lie inside, away from the east and south edges, and never overlap.
  const auto& rooms = dungeon.Rooms();
  if (static_cast<int32_t>(rooms.size()) > s.rooms) return "too many rooms";
  for (size_t i = 0; i < rooms.size(); ++i) {
    const engine::Rect& b = rooms[i].Bounds();
    // The far edges may reach at most w - 2 and h - 2: on a map of size 6 that is 4, so a one-cell
    // room at x = 3 is the last that fits.
    if (b.x < 0 || b.y < 0 || b.xMax() > static_cast<float>(w - 2) ||
        b.yMax() > static_cast<float>(h - 2) || b.width < 1 || b.height < 1) {
      return "room " + std::to_string(i) + " out of place";
    }
    for (size_t j = 0; j < i; ++j) {
      if (rooms[j].Bounds().Overlaps(b)) return "rooms overlap";
    }
  }

  // Every door joins a room cell to a corridor cell.
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    for (const Direction direction : kDirections) {
      if (SideOf(dungeon[location], direction) != Side::Door) continue;
      // Dereferenced without a test because the first loop has already returned for a map with a
      // door on its outer border.
      const engine::Vector2 other = *dungeon.GetTargetLocation(location, direction);
      // A cell can be room and corridor at once, so two neighbouring room cells may share a door
      // as long as one of them is also a corridor.
      const bool joins = (InRoom(dungeon, location) && dungeon[other].isCorridor) ||
                         (InRoom(dungeon, other) && dungeon[location].isCorridor);
      if (!joins) return "door at " + Text(location) + " joins no room to a corridor";
    }
  }

  // With one-cell rooms every corridor and room cell reaches every other.
  if (s.roomMax == 1 && s.roomMin == 1) {
    std::vector<engine::Vector2> wanted;
    for (const engine::Vector2 location : dungeon.CellLocations()) {
      if (dungeon[location].isCorridor || InRoom(dungeon, location)) wanted.push_back(location);
    }
    // Nothing to reach counts as sound, and front() below needs at least one element.
    if (wanted.empty()) return "";
    std::vector<bool> seen(static_cast<size_t>(w * h), false);
    // Column by column, matching the w * h flags: on a map of size 4, (2,3) becomes 2 * 4 + 3 =
    // 11.
    auto index = [h](const engine::Vector2& v) {
      return static_cast<size_t>(static_cast<int32_t>(v.x) * h + static_cast<int32_t>(v.y));
    };
    std::queue<engine::Vector2> queue;
    queue.push(wanted.front());
    seen[index(wanted.front())] = true;
    while (!queue.empty()) {
      const engine::Vector2 at = queue.front();
      queue.pop();
      for (const Direction direction : kDirections) {
        if (SideOf(dungeon[at], direction) == Side::Wall) continue;
        const engine::Vector2 next = *dungeon.GetTargetLocation(at, direction);
        // Keeps the search within the wanted cells, so an opening into a closed cell is reported
        // instead of followed.
        if (!dungeon[next].isCorridor && !InRoom(dungeon, next)) {
          return "opening from " + Text(at) + " into closed rock";
        }
        // Marked when queued, not when taken out, so a cell with several open neighbours enters
        // the queue once.
        if (!seen[index(next)]) {
          seen[index(next)] = true;
          queue.push(next);
        }
      }
    }
    for (const engine::Vector2 location : wanted) {
      if (!seen[index(location)]) return Text(location) + " is unreachable";
    }
  }
  return "";
}

TEST_F(MapPropertyTest, EveryFinishedMapIsSound) {
  int32_t maps = 0;
  int32_t stalled = 0;
  int32_t combination = 0;
  for (const int32_t size : {4, 6, 8, 10, 12}) {
    for (const int32_t rooms : {1, 5, 25}) {
      for (const int32_t roomMin : {1, 2}) {
        for (const int32_t roomMax : {1, 2}) {
          for (const int32_t corridors : {30, 60}) {
            for (const int32_t twists : {0, 50, 100}) {
              for (const int32_t deadEnds : {0, 25, 100}) {
                const Settings s{size, rooms, roomMin, roomMax, corridors, twists, deadEnds};
                ++combination;
                for (int32_t k = 0; k < 3; ++k) {
                  // Spreads the seeds over both signs: the first is 7 - 2000 = -1993, and the
                  // last, for combination 1080 with k = 2, is 7578.
                  const int32_t seed = combination * 7 + k * 1009 - 2000;
                  csDungeonRoomGenerator roomGenerator;
                  roomGenerator.Constructor(rooms, roomMin, roomMax, roomMin, roomMax);
                  csDungeonGenerator generator;
                  generator.Constructor(size, size, twists, corridors, deadEnds, roomGenerator);
                  Random().Initialize(seed);
                  try {
                    const csDungeon dungeon = generator.Generate();
                    ++maps;
                    const std::string broken = Check(dungeon, s);
                    ASSERT_EQ(broken, "") << Describe(s, seed);
                  } catch (const DenseMazeStalledException&) {
                    // A stall is an accepted outcome, but a bounded one. The sweep makes 1080 * 3
                    // = 3240 runs, so the final comparison tolerates at most 154 stalls.
                    ++stalled;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  // Stalls are rare, and only ever come from the dense maze.
  EXPECT_GT(maps, 20 * stalled);
}

// A stall is not caught here, so the chosen seeds must all finish with these settings.
TEST_F(MapPropertyTest, SameSeedAndSettingsGiveTheSameMap) {
  for (const int32_t seed : {1, 2, 77, -40, 100001}) {
    csDungeonRoomGenerator roomGenerator;
    roomGenerator.Constructor(25, 1, 2, 1, 2);
    csDungeonGenerator generator;
    generator.Constructor(12, 12, 50, 30, 25, roomGenerator);
    const uint64_t start = Draws();
    Random().Initialize(seed);
    const csDungeon first = generator.Generate();
    const uint64_t draws = Draws() - start;
    Random().Initialize(seed);
    const csDungeon second = generator.Generate();
    // Seeding does not restart the draw counter, so the second run has to add exactly as many
    // draws as the first.
    EXPECT_EQ(Draws() - start, 2 * draws);
    EXPECT_EQ(csDungeonGenerator::ExpandToTiles(first), csDungeonGenerator::ExpandToTiles(second));
    // Stops the test on a mismatch, because the loop below indexes both lists by the first one's
    // size.
    ASSERT_EQ(first.Rooms().size(), second.Rooms().size());
    for (size_t i = 0; i < first.Rooms().size(); ++i) {
      EXPECT_EQ(first.Rooms()[i].Bounds(), second.Rooms()[i].Bounds());
    }
  }
}

}  // namespace
