#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json.hpp>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonCell.h"

// What `dungeon map` prints: a map as a character grid for people, or as JSON
// for other tools.
class MapText {
 public:
  // The character of a tile in the text grid; '?' for a number that is no tile.
  static char TileChar(csDungeonCell::TileType tile);

  // The expanded tile grid, a line per row from north to south and a character
  // per tile from west to east, between a line naming the seed and settings and
  // a legend.
  static void WriteText(const coDungeonGenerator& generator, const csDungeon& dungeon, int32_t seed,
                        std::ostream& out);

  // {"seed", "width", "height" (in cells), "tiles" (rows of TileType numbers,
  // tiles[y][x]), "rooms" ([x, y, width, height] in placement order), "cells"
  // (rows of {"north", "south", "east", "west"} SideType numbers, cells[y][x])}.
  static nlohmann::ordered_json ToJson(const csDungeon& dungeon, int32_t seed);

  // Generates a map through `generator` and prints it to `out`, as text or as
  // JSON. Returns 0; or 1 when the generation failed, with the reason and the
  // seed written to `err`.
  static int Print(coDungeonGenerator& generator, bool json, std::ostream& out, std::ostream& err);
};
