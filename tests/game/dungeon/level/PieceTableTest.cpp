/*
 * Checks which piece, yaw and doors the builder picks for a cell from the state of its four sides.
 * The main test walks through all side combinations on the middle cell of a 3 x 3 map and compares
 * the result with a hand-written table keyed by the open sides. Door names depend on random draws,
 * so the test resets the generator to the same seed and repeats the draws. The remaining tests
 * cover the rule lookup, the warning for an unset template and the text picture of a cell.
 */
#include <map>
#include <string>
#include <vector>

#include "tests/game/dungeon/level/LevelTestSupport.h"

namespace leveltest {
namespace {

// Expected result for one set of open sides, as corridor and as one-cell room. The order of the
// letters in doors matters, since each door takes its own random draw.
struct Row {
  std::string corridor;
  float corridorYaw;
  std::string room;
  float roomYaw;
  std::string doors;  // in the order they are made
  CellType corridorType;
  CellType roomType;
};

// The table by open sides, written out as the level's design gives it.
const std::map<std::string, Row>& Table() {
  // Keys list the open sides in the order N, S, E, W, as the test assembles them; a key in another
  // order would make at() throw. The door order may differ: "SW" makes its doors as "WS".
  static const std::map<std::string, Row> table = {
      {"", {"", 0, "", 0, "", CellType::None, CellType::None}},
      {"S", {"TileE", 0, "RoomOne", 0, "S", CellType::TileE, CellType::RoomOne}},
      {"E", {"TileE", 90, "RoomOne", 90, "E", CellType::TileE, CellType::RoomOne}},
      {"N", {"TileE", 180, "RoomOne", 180, "N", CellType::TileE, CellType::RoomOne}},
      {"W", {"TileE", 270, "RoomOne", 270, "W", CellType::TileE, CellType::RoomOne}},
      {"NS", {"TileI", 0, "RoomTwo", 0, "NS", CellType::TileI, CellType::RoomTwo}},
      {"EW", {"TileI", 90, "RoomTwo", 90, "EW", CellType::TileI, CellType::RoomTwo}},
      {"NW", {"TileL", 0, "RoomTwoB", 270, "NW", CellType::TileL, CellType::RoomTwoB}},
      {"SW", {"TileL", 90, "RoomTwoB", 0, "WS", CellType::TileL, CellType::RoomTwoB}},
      {"SE", {"TileL", 180, "RoomTwoB", 90, "SE", CellType::TileL, CellType::RoomTwoB}},
      {"NE", {"TileL", 270, "RoomTwoB", 180, "NE", CellType::TileL, CellType::RoomTwoB}},
      {"NSW", {"TileT", 0, "RoomThree", 270, "NSW", CellType::TileT, CellType::RoomThree}},
      {"SEW", {"TileT", 90, "RoomThree", 0, "SEW", CellType::TileT, CellType::RoomThree}},
      {"NSE", {"TileT", 180, "RoomThree", 90, "NSE", CellType::TileT, CellType::RoomThree}},
      {"NEW", {"TileT", 270, "RoomThree", 180, "NEW", CellType::TileT, CellType::RoomThree}},
      {"NSEW", {"TileX", 0, "RoomFour", 0, "NSEW", CellType::TileX, CellType::RoomFour}},
  };
  return table;
}

// The door of the middle cell, whose centre is (10, 10): 4.35 out from the centre, with north
// towards smaller z. Any letter other than N, S or E is taken as west.
Piece DoorOf(char side, const std::string& name) {
  switch (side) {
    case 'N':
      return {name, 10, 0, 10 - 4.35f, 180, "DOOR"};
    case 'S':
      return {name, 10, 0, 10 + 4.35f, 0, "DOOR"};
    case 'E':
      return {name, 10 + 4.35f, 0, 10, 90, "DOOR"};
    default:
      return {name, 10 - 4.35f, 0, 10, 270, "DOOR"};
  }
}

class PieceTableTest : public LevelTest {};

// Every one of the 81 combinations of side types on the middle cell of a 3 x 3
// map, once as a corridor cell and once registered as a one-cell room.
TEST_F(PieceTableTest, EveryCombinationOfSidesGetsItsPieceYawAndDoors) {
  const Side kinds[] = {Side::Empty, Side::Wall, Side::Door};
  const Dir dirs[] = {Dir::North, Dir::South, Dir::East, Dir::West};
  const char names[] = {'N', 'S', 'E', 'W'};
  // The combination is read as four base-3 digits, north first. 5 is 2 + 1 * 3: north a door,
  // south a wall, east and west empty, so open becomes "NEW" and allDoors is false.
  for (int combo = 0; combo < 81; ++combo) {
    for (bool registerRoom : {false, true}) {
      // Clears the pieces of the round before, which would otherwise be found again at the same
      // cell.
      generator->DestroyDungeon();
      csDungeon& map = NewMap(3, 3);
      std::string open;
      bool allDoors = true;
      int code = combo;
      for (int s = 0; s < 4; ++s) {
        const Side side = kinds[code % 3];
        code /= 3;
        // Walls need no call, as NewMap() starts with walls on all sides.
        if (side != Side::Wall) {
          map.CreateSide({1, 1}, dirs[s], side);
          open += names[s];
          allDoors = allDoors && side == Side::Door;
        }
      }
      if (registerRoom) AddRoom(map, 1, 1, 1, 1);
      SCOPED_TRACE("open " + open + (registerRoom ? ", registered room" : "") + ", combination " +
                   std::to_string(combo));
      // A known state just before the build, so that the door draws can be repeated further down.
      engine::Random::InitState(7);
      builder->ImplementDungeon();

      const Row& row = Table().at(open);
      // Registering a cell is not enough to make it a room: a single open side without a door
      // leaves it a corridor tile.
      const bool room = registerRoom && allDoors && !open.empty();
      const std::vector<Piece> here = AtCell(1, 1);
      // Reached only with four walls, combination 40 (1 + 3 + 9 + 27). Such a cell gets no piece,
      // and that is not worth a warning.
      if (row.corridor.empty()) {
        EXPECT_TRUE(here.empty());
        EXPECT_TRUE(Warnings().empty());
        continue;
      }
      ASSERT_EQ(here.size(), 1u);
      EXPECT_EQ(here[0].name, room ? row.room : row.corridor);
      EXPECT_EQ(here[0].yaw, room ? row.roomYaw : row.corridorYaw);
      EXPECT_EQ(here[0].y, 0.0f);

      std::vector<Piece> doors;
      for (const Piece& p : Pieces()) {
        if (p.tag == "DOOR") doors.push_back(p);
      }
      // Door sides on a cell that counts as corridor produce no door objects.
      if (!room) {
        EXPECT_TRUE(doors.empty());
      } else {
        ASSERT_EQ(doors.size(), row.doors.size());
        // The replay works only while the door choices are the first draws of the build and
        // nothing else draws between them. A new draw in the builder ahead of them would break
        // this comparison.
        engine::Random::InitState(7);
        for (size_t i = 0; i < doors.size(); ++i) {
          // One draw per door, in the table's order; above 0.5 is wood.
          const std::string expected =
              engine::Random::Range(0.0f, 1.0f) > 0.5f ? "DoorWood" : "DoorGate";
          EXPECT_EQ(doors[i], DoorOf(row.doors[i], expected));
        }
      }

      const CellType expectedType = room ? row.roomType : row.corridorType;
      bool recorded = false;
      for (const auto& cell : decorator->Cells) {
        // Cells are searched by position, because neighbours with an open side may be recorded as
        // well.
        if (cell.CellPosition == engine::Vector3(10, 0, 10)) {
          EXPECT_EQ(cell.CellType, expectedType);
          recorded = true;
        }
      }
      EXPECT_TRUE(recorded);
    }
  }
}

TEST_F(PieceTableTest, RuleGivesTheRoomMarkToEveryRoomButThreeDoors) {
  // The four bits stand for the open sides, and 0, the closed cell, is left out. The values with
  // three bits set are 7, 11, 13 and 14.
  for (int open = 1; open < 16; ++open) {
    const auto rule = coDungeonImplementorDinky::Rule(open & 1, open & 2, open & 4, open & 8);
    EXPECT_EQ(rule.roomMark, rule.room != CellType::RoomThree) << open;
  }
}

TEST_F(PieceTableTest, UnsetTemplateWarnsWithTheStateAndPicture) {
  csDungeon& map = NewMap(3, 3);
  // Opening the middle cell to all sides makes it the one that needs TileX.
  for (Dir d : {Dir::North, Dir::South, Dir::East, Dir::West}) Open(map, 1, 1, d);
  builder->m_prefab_TileX = nullptr;
  builder->ImplementDungeon();
  const std::vector<std::string> warnings = Warnings();
  ASSERT_GE(warnings.size(), 2u);
  // The two newest entries are the message and then the picture. 585 is 1 + 8 + 64 + 512, the
  // "empty" bits of north, south, east and west.
  EXPECT_EQ(warnings[warnings.size() - 2],
            "Tile not handled: 585 - NorthEmpty, SouthEmpty, EastEmpty, WestEmpty");
  EXPECT_EQ(warnings.back(), "-O-\r\nO-O\r\n-O-");
  EXPECT_TRUE(AtCell(1, 1).empty());
}

TEST_F(PieceTableTest, TileTextIconShowsSouthFirst) {
  // Open north and south, walled east and west.
  EXPECT_EQ(coDungeonImplementorDinky::BuildTileTextIcon(1 | 8 | 128 | 1024), "-O-\r\nW-W\r\n-O-");
  // Three bits per side, for empty, wall and door, in the order north, south, east, west. Here 2
  // is a north wall, 32 a south door, 256 an east door and 512 an empty west. South is drawn on
  // top and west on the left.
  EXPECT_EQ(coDungeonImplementorDinky::BuildTileTextIcon(2 | 32 | 256 | 512), "-D-\r\nO-D\r\n-W-");
  EXPECT_EQ(coDungeonImplementorDinky::CellState(csDungeonCell{}),
            coDungeonImplementorDinky::kClosedCell);
}

}  // namespace
}  // namespace leveltest
