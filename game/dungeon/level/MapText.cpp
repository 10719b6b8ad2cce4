/*
 * Prints a generated dungeon map either as a character grid with a settings line and a legend, or
 * as one JSON object. Print drives the work: it runs the generator, reads the seed back from the
 * shared random source, then hands the finished map to WriteText or ToJson. Both expand the cells
 * into tiles through the same call, so the two forms show the same tiles. That grid is stored
 * column by column, and both turn it round to emit rows.
 */
#include "game/dungeon/level/MapText.h"

#include <exception>
#include <ostream>
#include <string>

#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoom.h"
#include "game/dungeon/generator/csRandom.h"
#include "platform/base/Enum.h"

namespace {

using Tile = csDungeonCell::TileType;

// Room bounds are held as floats; the cast drops any fraction towards zero, so 3.0 goes into the
// JSON as 3.
int32_t Whole(float coordinate) {
  return static_cast<int32_t>(coordinate);
}

}  // namespace

char MapText::TileChar(Tile tile) {
  switch (tile) {
    case Tile::Void:
      return ' ';
    case Tile::Rock:
      return '#';
    case Tile::Corridor:
      return '.';
    case Tile::Room:
      return ':';
    case Tile::DoorNS:
      return '-';
    case Tile::DoorEW:
      return '|';
  }
  // Reached when the value matches no enumerator, as a number cast to the type can. With no
  // default label above, a compiler that checks enum switches can point out a tile kind added
  // later.
  return '?';
}

void MapText::WriteText(const coDungeonGenerator& generator, const csDungeon& dungeon, int32_t seed,
                        std::ostream& out) {
  out << "seed " << seed << ": " << dungeon.Width() << " x " << dungeon.Height() << " cells ("
      << base::EnumText(generator.m_dungeonSize, EnumMembers(generator.m_dungeonSize)) << "), "
      << dungeon.Rooms().size() << " of " << generator.m_roomCount << " rooms ("
      << base::EnumText(generator.m_roomSizeMIN, EnumMembers(generator.m_roomSizeMIN)) << " to "
      << base::EnumText(generator.m_roomSizeMAX, EnumMembers(generator.m_roomSizeMAX))
      << "), corridors "
      << base::EnumText(generator.m_corridors, EnumMembers(generator.m_corridors)) << ", twists "
      << base::EnumText(generator.m_twists, EnumMembers(generator.m_twists)) << ", dead ends "
      << base::EnumText(generator.m_deadEnds, EnumMembers(generator.m_deadEnds)) << "\n";

  // The outer index is x and the inner one y, so the row count comes from the first column; an
  // empty grid has no first column and gives zero rows.
  const csDungeonGenerator::TileGrid tiles = csDungeonGenerator::ExpandToTiles(dungeon);
  const size_t rows = tiles.empty() ? 0 : tiles.front().size();
  std::string line;
  for (size_t row = 0; row < rows; ++row) {
    line.clear();
    for (const auto& column : tiles) line += TileChar(column[row]);
    out << line << "\n";
  }

  out << "legend: '" << TileChar(Tile::Rock) << "' rock, '" << TileChar(Tile::Corridor)
      << "' corridor, '" << TileChar(Tile::Room) << "' room, '" << TileChar(Tile::DoorNS)
      << "' door north-south, '" << TileChar(Tile::DoorEW) << "' door east-west, '"
      << TileChar(Tile::Void) << "' void; north is up\n";
}

nlohmann::ordered_json MapText::ToJson(const csDungeon& dungeon, int32_t seed) {
  const csDungeonGenerator::TileGrid tiles = csDungeonGenerator::ExpandToTiles(dungeon);
  const size_t rows = tiles.empty() ? 0 : tiles.front().size();
  // The grid is transposed here: tiles[x][y] becomes tileRows[y][x], so the tile at x 5, y 2 is
  // element 5 of row 2.
  nlohmann::ordered_json tileRows = nlohmann::ordered_json::array();
  for (size_t row = 0; row < rows; ++row) {
    nlohmann::ordered_json line = nlohmann::ordered_json::array();
    for (const auto& column : tiles) line.push_back(static_cast<int32_t>(column[row]));
    tileRows.push_back(std::move(line));
  }

  nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    // Four plain numbers in braces make a JSON array, while the name and value pairs used for the
    // cells below make an object.
    rooms.push_back({Whole(room.Bounds().x), Whole(room.Bounds().y), room.Width(), room.Height()});
  }

  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  for (int32_t y = 0; y < dungeon.Height(); ++y) {
    nlohmann::ordered_json line = nlohmann::ordered_json::array();
    for (int32_t x = 0; x < dungeon.Width(); ++x) {
      const csDungeonCell& cell = dungeon(x, y);
      line.push_back({{"north", static_cast<int32_t>(cell.northSide)},
                      {"south", static_cast<int32_t>(cell.southSide)},
                      {"east", static_cast<int32_t>(cell.eastSide)},
                      {"west", static_cast<int32_t>(cell.westSide)}});
    }
    cells.push_back(std::move(line));
  }

  return {{"seed", seed},      {"width", dungeon.Width()}, {"height", dungeon.Height()},
          {"tiles", tileRows}, {"rooms", rooms},           {"cells", cells}};
}

int MapText::Print(coDungeonGenerator& generator, bool json, std::ostream& out, std::ostream& err) {
  try {
    // A stall has its own handler so that its message can suggest another seed; other standard
    // exceptions are reported with their text alone. Neither path writes to out.
    generator.CreateDungeon();
  } catch (const DenseMazeStalledException& e) {
    err << "dungeon map: the maze stalled on seed " << csRandom::Instance().GetSeed() << " ("
        << e.what() << "); try another seed\n";
    return 1;
  } catch (const std::exception& e) {
    err << "dungeon map: no map from seed " << csRandom::Instance().GetSeed() << ": " << e.what()
        << "\n";
    return 1;
  }
  // The seed that reproduces the map: the component's own, or the one the shared
  // source last had when the component left it alone.
  const int32_t seed = csRandom::Instance().GetSeed();
  const csDungeon& dungeon = *generator.Dungeon();
  if (json) {
    out << ToJson(dungeon, seed).dump() << "\n";
  } else {
    WriteText(generator, dungeon, seed, out);
  }
  return 0;
}
