#pragma once

#include <cstdint>
#include <vector>

#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonCell.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"

// Turns a handful of numbers into a finished map: a maze reaching every cell,
// thinned by closing dead ends, optionally reconnected, then rooms and doors.
// Every decision is drawn from the shared random source, so settings and seed
// fix the map cell for cell.
class csDungeonGenerator {
 public:
  using TileGrid = std::vector<std::vector<csDungeonCell::TileType>>;

  // The dense maze gives up (DenseMazeStalledException) after this many draws
  // without reaching a new cell. From its 3745th draw on the random source
  // repeats one block of 624 numbers whatever the seed, and on some seeds the
  // walk then circles for ever one cell short of done. Over 110,000 seeds and
  // every start within that block, on every map size and twist setting, no
  // finishing maze went more than about 3,800 draws without progress (under 700
  // once inside the repeating block), so this bound fails only mazes that would
  // never finish.
  static constexpr uint64_t kMaxDrawsWithoutProgress = 100000;

  csDungeonGenerator() = default;

  // Sets the room generator to 10 rooms of exactly 1 x 1.
  void Constructor();
  void Constructor(int32_t width, int32_t height, int32_t changeDirectionModifier,
                   int32_t sparsenessModifier, int32_t deadEndRemovalModifier,
                   const csDungeonRoomGenerator& roomGenerator);

  int32_t Width() const { return width; }
  void set_Width(int32_t value) { width = value; }
  int32_t Height() const { return height; }
  void set_Height(int32_t value) { height = value; }
  int32_t ChangeDirectionModifier() const { return changeDirectionModifier; }
  void set_ChangeDirectionModifier(int32_t value) { changeDirectionModifier = value; }
  int32_t SparsenessModifier() const { return sparsenessModifier; }
  void set_SparsenessModifier(int32_t value) { sparsenessModifier = value; }
  int32_t DeadEndRemovalModifier() const { return deadEndRemovalModifier; }
  void set_DeadEndRemovalModifier(int32_t value) { deadEndRemovalModifier = value; }

  csDungeon Generate() const;
  void CreateDenseMaze(csDungeon& dungeon) const;
  void SparsifyMaze(csDungeon& dungeon) const;
  void RemoveDeadEnds(csDungeon& dungeon) const;
  bool ShouldRemoveDeadend() const;

  // A (2W + 2) x (2H + 2) grid, [column][row], of cells and the walls between.
  static TileGrid ExpandToTiles(const csDungeon& dungeon);

  int32_t width = 25;
  int32_t height = 25;
  int32_t changeDirectionModifier = 30;
  int32_t sparsenessModifier = 70;
  int32_t deadEndRemovalModifier = 50;
  csDungeonRoomGenerator roomGenerator;
};
