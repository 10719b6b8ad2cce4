/*
 * Checks the printed form of a generated dungeon map, as text and as JSON, together with the error
 * path. Tests set the seed and sizes on the generator component, call Print() and compare the
 * return code and the two string streams. The text map of seed 1 serves as reference twice:
 * directly, and as the picture that the JSON tiles must reproduce.
 */
#include "game/dungeon/level/MapText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonCell.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using G = coDungeonGenerator;
using Tile = csDungeonCell::TileType;

class MapTextTest : public testing_support::RuntimeFixture {
 protected:
  MapTextTest()
      : settings(engine::GameObject::Create("Dungeon")->AddComponent<coDungeonGenerator>()) {}

  // Output is appended to both streams, so a test that prints more than once has to empty them in
  // between.
  int Print(bool json) { return MapText::Print(*settings, json, out, err); }

  coDungeonGenerator* settings;
  std::ostringstream out;
  std::ostringstream err;
};

// The map `make run` shows. Rooms lie at (1,2), (2,2), (2,3), (0,2) and (3,0);
// cell (x, y) is the tile at column 2x + 1 of row 2y + 1.
constexpr const char* kSeedOneMap =
    "seed 1: 6 x 6 cells (Small), 5 of 5 rooms (Small to Small), corridors Dungeon, twists "
    "Minor, dead ends Allow\n"
    "      #####  #\n"
    "      #:|.#  #\n"
    "      ###.#  #\n"
    "        #.#  #\n"
    "####### #.#  #\n"
    "#:|:|:# #.#  #\n"
    "#####-# #.#  #\n"
    "    #:# #.#  #\n"
    "    #-###.#  #\n"
    "    #...#.#  #\n"
    "    ###.#.#  #\n"
    "      #...#  #\n"
    "      #####  #\n"
    "##############\n"
    "legend: '#' rock, '.' corridor, ':' room, '-' door north-south, '|' door east-west, ' ' "
    "void; north is up\n";

TEST_F(MapTextTest, TheDefaultMapOfSeedOneAsText) {
  settings->set_Seed(1);
  EXPECT_EQ(Print(false), 0);
  EXPECT_EQ(out.str(), kSeedOneMap);
  EXPECT_EQ(err.str(), "");
}

TEST_F(MapTextTest, TheHeaderNamesMembersAndShowsOtherNumbersAsTheyAre) {
  settings->set_Seed(4);
  settings->m_dungeonSize = G::enDungeonSize::Medium;
  // 40 rooms are asked for, but the header is expected to say "of 25".
  settings->set_RoomCount(40);
  settings->m_roomSizeMAX = G::enRoomSize::Large;
  // 45 is no named member of the enum, so the header must fall back to the bare number.
  settings->m_corridors = static_cast<G::enCorridors>(45);
  settings->m_twists = G::enTwists::Major;
  settings->m_deadEnds = G::enDeadEnds::Remove;
  ASSERT_EQ(Print(false), 0);
  const std::string text = out.str();
  // Taken from the generated map, since the number of rooms that found a place may be below the
  // number requested.
  const size_t rooms = settings->Dungeon()->Rooms().size();
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "seed 4: 8 x 8 cells (Medium), " + std::to_string(rooms) +
                " of 25 rooms (Small to Large), corridors 45, twists Major, dead ends Remove");
  // 18 rows of 18 tiles between the header and the legend.
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  // A map of n cells prints 2n + 2 rows and columns: 18 for the 8 cells here, 14 for the 6 cells
  // of the default map.
  for (int row = 0; row < 18; ++row) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.size(), 18u) << "row " << row;
  }
  ASSERT_TRUE(std::getline(lines, line));
  // rfind with position 0 tests for a prefix: it can match only at the start of the line.
  EXPECT_EQ(line.rfind("legend: ", 0), 0u);
  EXPECT_FALSE(std::getline(lines, line));
}

TEST_F(MapTextTest, EachTileHasItsOwnCharacter) {
  struct Case {
    int32_t tile;
    char shown;
  };
  // 6 and -1 lie just outside the known tiles 0 to 5 and must show as '?' and not fail.
  for (const Case c : {Case{0, ' '}, Case{1, '#'}, Case{2, '.'}, Case{3, ':'}, Case{4, '-'},
                       Case{5, '|'}, Case{6, '?'}, Case{-1, '?'}}) {
    EXPECT_EQ(MapText::TileChar(static_cast<Tile>(c.tile)), c.shown) << "tile " << c.tile;
  }
}

TEST_F(MapTextTest, TheDefaultMapOfSeedOneAsJson) {
  settings->set_Seed(1);
  ASSERT_EQ(Print(true), 0);
  const std::string text = out.str();
  ASSERT_FALSE(text.empty());
  // The first newline is also the last character, so the output is a single terminated line.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
  const nlohmann::json map = nlohmann::json::parse(text);

  EXPECT_EQ(map["seed"], 1);
  EXPECT_EQ(map["width"], 6);
  EXPECT_EQ(map["height"], 6);
  // Each entry is x, y, width, height, in the order in which the rooms lie in the generator.
  EXPECT_EQ(map["rooms"],
            nlohmann::json::parse("[[1,2,1,1],[2,2,1,1],[2,3,1,1],[0,2,1,1],[3,0,1,1]]"));

  // Rows are y and columns x: the grid reads as the text map does.
  const nlohmann::json& tiles = map["tiles"];
  ASSERT_EQ(tiles.size(), 14u);
  std::istringstream lines(kSeedOneMap);
  std::string line;
  // Skips the header, so that the next line read is tile row 0.
  std::getline(lines, line);
  for (size_t row = 0; row < tiles.size(); ++row) {
    ASSERT_TRUE(std::getline(lines, line));
    ASSERT_EQ(tiles[row].size(), 14u);
    std::string shown;
    for (const auto& tile : tiles[row])
      shown += MapText::TileChar(static_cast<Tile>(tile.get<int>()));
    EXPECT_EQ(shown, line) << "row " << row;
  }

  // The room at (3, 0) opens east onto the corridor cell (4, 0); (2, 2) and (2, 3)
  // share a door.
  const nlohmann::json& cells = map["cells"];
  ASSERT_EQ(cells.size(), 6u);
  for (const auto& row : cells) ASSERT_EQ(row.size(), 6u);
  // Indexed as [y][x]. In these numbers 0 is an open side, 1 a wall and 2 a door; the door between
  // (3, 0) and (4, 0) appears as east 2 here and as west 2 in the cell below.
  EXPECT_EQ(cells[0][3], nlohmann::json::parse(R"({"north":1,"south":1,"east":2,"west":1})"));
  EXPECT_EQ(cells[0][4], nlohmann::json::parse(R"({"north":1,"south":0,"east":1,"west":2})"));
  // A door is stored on both cells that share it, so each side has to be exported.
  EXPECT_EQ(cells[2][2]["south"], 2);
  EXPECT_EQ(cells[3][2]["north"], 2);
}

TEST_F(MapTextTest, GenerationErrorsAreReportedWithTheSeed) {
  struct Case {
    int32_t size;
    int32_t seed;
    const char* message;
  };
  for (const Case c :
       {Case{0, 0, "dungeon map: no map from seed 0: Location is outside of Dungeon bounds\n"},
        Case{25, 1,
             "dungeon map: the maze stalled on seed 1 (The maze found no unvisited cell in 100000 "
             "draws; giving up on this seed); try another seed\n"}}) {
    // Both formats must fail alike: same code, same message and no partial map on out.
    for (const bool json : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "size " << c.size << (json ? " json" : " text"));
      // Print() appends, so text left from the previous round would spoil the exact comparison.
      out.str("");
      err.str("");
      settings->m_dungeonSize = static_cast<G::enDungeonSize>(c.size);
      settings->set_Seed(c.seed);
      EXPECT_EQ(Print(json), 1);
      EXPECT_EQ(err.str(), c.message);
      EXPECT_EQ(out.str(), "");
    }
  }
}

}  // namespace
