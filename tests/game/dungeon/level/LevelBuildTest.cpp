/*
 * Builds whole levels through the level driver, then checks the pieces it places, the templates
 * they come from and the text LevelText makes of them. Build() writes world, level and seed into
 * DungeonManager's statics and has the driver build from them; the tests read the result back
 * through Pieces() or LevelText::WriteText. Those statics outlive a build, so a later Build()
 * replaces the selection of the one before. LevelText::Print is handed its own world and level
 * numbers and is judged by its return code and by what reaches its two streams.
 */
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/dungeon/level/LevelText.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/dungeon/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class LevelBuildTest : public LevelTest {
 protected:
  // World and level count from 0, and an index past the end throws from at(). The seed is written
  // into the shared table and stays there after the call, which makes the level a fixed-seed one
  // from then on.
  bool Build(int world, int level, int32_t seed) {
    DungeonManager::indexOfWorld = world;
    DungeonManager::indexOfDungeon = level;
    DungeonManager::worlds.at(static_cast<size_t>(world))
        .dungeons.at(static_cast<size_t>(level))
        .fixedSeed = seed;
    driver->Initialize();
    return driver->LevelBuilt();
  }
};

TEST_F(LevelBuildTest, OneSeedGivesTheSameLevelPieceForPiece) {
  ASSERT_TRUE(Build(2, 4, 77));
  // Piece compares its floats exactly and the vector keeps child order, so equality below means
  // the same pieces in the same order at the same places.
  const std::vector<Piece> first = Pieces();
  const engine::Vector3 heroAt = hero->transform()->position();
  ASSERT_TRUE(Build(2, 4, 77));
  EXPECT_EQ(Pieces(), first);
  // Another level in between changes nothing either.
  ASSERT_TRUE(Build(4, 7, 5));
  // Without this check the test would also pass if the driver kept the old pieces instead of
  // building anew.
  EXPECT_NE(Pieces(), first);
  ASSERT_TRUE(Build(2, 4, 77));
  EXPECT_EQ(Pieces(), first);
  EXPECT_EQ(hero->transform()->position(), heroAt);
}

// Every level of every world file builds within its tries: from its fixed
// seed, or, for a level that takes its seed from the clock, from a spread of
// seeds.
TEST_F(LevelBuildTest, EveryLevelOfEveryWorldBuilds) {
  // A copy, because Build() overwrites fixedSeed in the live table while the loops run.
  const std::vector<DungeonManager::World> worlds = DungeonManager::worlds;
  ASSERT_FALSE(worlds.empty());
  int built = 0;
  for (size_t w = 0; w < worlds.size(); ++w) {
    for (size_t l = 0; l < worlds[w].dungeons.size(); ++l) {
      const int32_t fixed = worlds[w].dungeons[l].fixedSeed;
      std::vector<int32_t> seeds;
      if (fixed != DungeonManager::kRandomSeed) {
        seeds = {fixed};
      } else {
        // Eight seeds: 0, 250, 500 and so on up to 1750.
        for (int32_t s = 0; s < 2000; s += 250) seeds.push_back(s);
      }
      for (int32_t seed : seeds) {
        // The trace counts levels from 1, as LevelText does in its messages, while Build() below
        // takes the index from 0.
        SCOPED_TRACE(worlds[w].id + " level " + std::to_string(l + 1) + " seed " +
                     std::to_string(seed));
        // A fatal check: the first level that fails to build ends the test, since counting pieces
        // of an incomplete level would only add noise.
        ASSERT_TRUE(Build(static_cast<int>(w), static_cast<int>(l), seed));
        EXPECT_EQ(PiecesNamed("Entrance").size(), 1u);
        EXPECT_EQ(PiecesNamed("exit_room").size(), 1u);
        EXPECT_EQ(PiecesNamed("boss_room").size(), 1u);
        ++built;
      }
    }
  }
  // Guards against a table that loaded with too few levels, which the loops alone would accept.
  EXPECT_GT(built, 40);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelBuildTest, TemplatesCarryWhatTheLaterGameLooksFor) {
  // Every piece stands on a solid floor of its cell.
  for (const char* path :
       {"Level/TileI", "Level/TileL", "Level/TileT", "Level/TileX", "Level/TileE", "Level/RoomOne",
        "Level/RoomTwo", "Level/RoomTwoB", "Level/RoomThree", "Level/RoomFour", "Level/Entrance",
        "Prefabs/exit_room"}) {
    SCOPED_TRACE(path);
    engine::GameObject* piece = engine::Resources::Load(path);
    ASSERT_NE(piece, nullptr);
    bool floor = false;
    for (auto* box : piece->GetComponentsInChildren<engine::BoxCollider>(true)) {
      if (box->gameObject()->name() == "floor") {
        // Assigned and not or-ed: if several colliders are named "floor", the last one visited
        // decides. The size 10 x 10 equals the spacing of the cells, so neighbouring floors meet
        // without a gap.
        floor = !box->isTrigger() && box->size().x == 10.0f && box->size().z == 10.0f;
      }
    }
    EXPECT_TRUE(floor);
  }
  // Searches direct children only and returns the first match, or null. The pointer stays owned by
  // the root.
  auto child = [](engine::GameObject* root, const std::string& name) -> engine::GameObject* {
    for (const auto& c : root->children()) {
      if (c->name() == name) return c.get();
    }
    return nullptr;
  };
  engine::GameObject* entrance = engine::Resources::Load("Level/Entrance");
  EXPECT_NE(child(entrance, "_spawnPoint"), nullptr);
  engine::GameObject* exit = engine::Resources::Load("Prefabs/exit_room");
  // Fatal, because the next line dereferences the child; the plain EXPECT on "_spawnPoint" above
  // needs no such guard.
  ASSERT_NE(child(exit, "_bossTeleport"), nullptr);
  EXPECT_TRUE(child(exit, "_bossTeleport")->GetComponent<engine::BoxCollider>()->isTrigger());
  engine::GameObject* boss = engine::Resources::Load("Prefabs/boss_room");
  EXPECT_NE(child(boss, "PlayerSpawnPoint"), nullptr);
  ASSERT_NE(child(boss, "_portal"), nullptr);
  EXPECT_TRUE(child(boss, "_portal")->GetComponent<engine::BoxCollider>()->isTrigger());
  ASSERT_NE(child(boss, "_bossSpawner"), nullptr);
  EXPECT_TRUE(child(boss, "_bossSpawner")->GetComponent<engine::SphereCollider>()->isTrigger());
  for (const char* room : {"Level/RoomOne", "Level/LargeRoom", "Level/LongRoom"}) {
    engine::GameObject* r = engine::Resources::Load(room);
    ASSERT_NE(child(r, "_spawner"), nullptr) << room;
    EXPECT_EQ(child(r, "_spawner")->children().size() >= 3, true) << room;
    EXPECT_NE(child(r, "_map"), nullptr) << room;
  }
}

TEST_F(LevelBuildTest, BuiltPrintShowsThePiecesAndTheTries) {
  ASSERT_TRUE(Build(0, 0, 20));
  std::ostringstream out;
  LevelText::WriteText(*dungeon, *driver, out);
  const std::string text = out.str();
  EXPECT_NE(text.find("World 1 level 1: seed 20, built in 1 try, scale 2"), std::string::npos)
      << text;
  EXPECT_NE(text.find("@ Entrance at ("), std::string::npos);
  EXPECT_NE(text.find("% exit_room [exit] at ("), std::string::npos);
  // PlacementTest finds the boss room at y -40 in build units; with the scale of 2 from the
  // heading that is the -80 printed here.
  EXPECT_NE(text.find("B boss_room [boss room] at (0, -80, 0) yaw 0"), std::string::npos);
  // The grid: the entrance and the exit appear once each.
  const std::string grid = text.substr(0, text.find("legend"));
  EXPECT_EQ(std::count(grid.begin(), grid.end(), '@'), 1);
  EXPECT_EQ(std::count(grid.begin(), grid.end(), '%'), 1);
}

TEST_F(LevelBuildTest, PrintRefusesAMissingLevelAndALevelWithoutSeed) {
  std::ostringstream out, err;
  // Index 42 is reported as level 43 and world 0 as world 1: the messages count from 1.
  EXPECT_EQ(LevelText::Print(0, 42, nullptr, out, err), 1);
  EXPECT_NE(err.str().find("there is no level 43 in world 1"), std::string::npos);
  std::ostringstream out2, err2;
  EXPECT_EQ(LevelText::Print(1, 1, nullptr, out2, err2), 1);
  EXPECT_NE(err2.str().find("has no fixed seed"), std::string::npos);
}

TEST_F(LevelBuildTest, PrintReportsWhatTheGeneratorRefuses) {
  // A size of 0 makes the generator fail. Print must turn that into return code 1 and a message on
  // err, with nothing written to out.
  DungeonManager::worlds.at(0).dungeons.at(0).size = coDungeonGenerator::enDungeonSize{0};
  std::ostringstream out, err;
  EXPECT_EQ(LevelText::Print(0, 0, nullptr, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(err.str().starts_with("no level from seed 20: ")) << err.str();
}

// The digit beside each piece on the grid counts its yaw in quarter turns; the
// legend says which way that turns the piece as the grid shows it.
TEST_F(LevelBuildTest, LegendSaysWhichWayTheDigitTurnsOnTheGrid) {
  ASSERT_TRUE(Build(2, 4, 77));
  std::ostringstream out;
  LevelText::WriteText(*dungeon, *driver, out);
  const std::string text = out.str();
  EXPECT_NE(text.find("quarter turns, counter-clockwise as drawn here; north is up"),
            std::string::npos)
      << text;

  // Grid rows after the heading line and the column numbers: "%3d " and
  // three characters per cell.
  std::vector<std::string> rows;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  std::getline(lines, line);
  while (std::getline(lines, line) && !line.starts_with("legend")) rows.push_back(line);

  int checked = 0;
  for (const auto& child : dungeon->children()) {
    const char letter = LevelText::PieceChar(Base(child->name()));
    // Only the letters listed here are checked for a turn digit; other pieces, such as doors or
    // the boss room, are skipped.
    if (std::string_view("ILTXE1234b").find(letter) == std::string_view::npos) continue;
    const engine::Vector3 at = child->transform()->localPosition();
    // Cells lie 10 units apart in local coordinates, whatever the scale of the dungeon; lround
    // absorbs small float errors that a plain cast would turn into the cell before.
    const auto x = static_cast<size_t>(std::lround(at.x / 10));
    const auto y = static_cast<size_t>(std::lround(at.z / 10));
    // Must come before rows[y] is read, as operator[] does not check its index.
    ASSERT_LT(y, rows.size());
    // Four characters of row number come first, then three per cell. For x = 2 the letter is at
    // column 10 and its digit at column 11.
    ASSERT_EQ(rows[y].at(4 + x * 3), letter);
    const int turns = rows[y].at(4 + x * 3 + 1) - '0';
    // Where the piece's own north (-z, up on the grid) ends up, as (column,
    // row) steps on the grid.
    const engine::Vector3 north = child->transform()->rotation() * engine::Vector3(0, 0, -1);
    // Local x grows with the grid column and z with the row, so the rotated vector reads directly
    // as a grid step.
    int column = static_cast<int>(std::lround(north.x));
    int row = static_cast<int>(std::lround(north.z));
    // As many quarter turns back, clockwise as drawn (rows grow downwards),
    // must bring it up again.
    for (int i = 0; i < turns; ++i) {
      // The old column is kept because the next line overwrites it. With digit 1, a
      // counter-clockwise turn has taken north to (-1, 0); one pass gives column 0 and row -1,
      // which is up again.
      const int turned = column;
      column = -row;
      row = turned;
    }
    EXPECT_EQ(std::make_pair(column, row), std::make_pair(0, -1))
        << letter << turns << " at " << x << "," << y;
    ++checked;
  }
  // Pieces outside the letter list are skipped, so this makes sure that enough of them were really
  // compared.
  EXPECT_GT(checked, 5);
}

}  // namespace
}  // namespace leveltest
