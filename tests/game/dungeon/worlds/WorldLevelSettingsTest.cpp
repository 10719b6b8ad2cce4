// What a level hands the map generator, and reading a list of world files the
// way the game does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Size = coDungeonGenerator::enDungeonSize;
using Twists = coDungeonGenerator::enTwists;

class WorldLevelSettingsTest : public testing_support::RuntimeFixture {};

TEST_F(WorldLevelSettingsTest, ApplySettingsWritesWhatTheLevelBuildWrites) {
  struct Case {
    int32_t rooms;
    int32_t stored;
  };
  // Pairs what the level asks for with what RoomCount() returns afterwards: 12 passes through, 40
  // is cut to 25, and both 0 and -3 are raised to 1.
  for (const Case c : {Case{12, 12}, Case{40, 25}, Case{0, 1}, Case{-3, 1}}) {
    WorldDefinitions::Level level;
    level.size = Size::Huge;
    level.twists = Twists::Straight;
    level.rooms = c.rooms;
    coDungeonGenerator settings;
    // Both fields start at values that tell the outcomes apart: m_deadEnds must change from Remove
    // to Allow although the level has no say in it, while m_corridors must still be Maze.
    settings.m_deadEnds = coDungeonGenerator::enDeadEnds::Remove;
    settings.m_corridors = coDungeonGenerator::enCorridors::Maze;
    WorldDefinitions::ApplySettings(level, settings);
    EXPECT_EQ(settings.m_dungeonSize, Size::Huge);
    EXPECT_EQ(settings.RoomCount(), c.stored) << c.rooms;
    EXPECT_EQ(settings.m_twists, Twists::Straight);
    EXPECT_EQ(settings.m_deadEnds, coDungeonGenerator::enDeadEnds::Allow);
    // What the level does not say stays as the scene has it.
    EXPECT_EQ(settings.m_corridors, coDungeonGenerator::enCorridors::Maze);
  }
}

TEST_F(WorldLevelSettingsTest, FindLevelAnswersNoneOutsideWhatWasRead) {
  // World 0 keeps an empty dungeon list, so even index 0 is out of range there; world 1 accepts 0
  // to 2.
  std::vector<WorldDefinitions::World> worlds(2);
  worlds[1].dungeons.resize(3);
  worlds[1].dungeons[2].rooms = 9;
  // Fatal on failure, because the next line dereferences the result.
  ASSERT_NE(WorldDefinitions::FindLevel(worlds, 1, 2), nullptr);
  EXPECT_EQ(WorldDefinitions::FindLevel(worlds, 1, 2)->rooms, 9);
  EXPECT_EQ(WorldDefinitions::FindLevel(worlds, 0, 0), nullptr);
  EXPECT_EQ(WorldDefinitions::FindLevel(worlds, 1, 3), nullptr);
  EXPECT_EQ(WorldDefinitions::FindLevel(worlds, 2, 0), nullptr);
  EXPECT_EQ(WorldDefinitions::FindLevel(worlds, -1, 0), nullptr);
  EXPECT_EQ(WorldDefinitions::FindLevel(worlds, 1, -1), nullptr);
}

TEST_F(WorldLevelSettingsTest, ReadWorldsLeavesOutAFileThatFailsAndReadsTheRest) {
  const std::filesystem::path folder = std::filesystem::path(dataFolder());
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before ReadWorlds opens it.
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  const std::string level =
      "<l size=\"small\" rooms=\"3\" lightmap=\"0\" chests=\"0\" time=\"1\" enemies=\"1\">"
      "<enemies/><stars/></l>";
  // The checks below rely on this order: index 1 is cut off in mid-tag and index 3 is never
  // written.
  const std::vector<std::string> assets = {
      write("a.xml", "<world name=\"A\" world_id=\"a\" stars_needed=\"0\"><dungeons>" + level +
                         "</dungeons></world>"),
      write("b.xml", "<world"),
      write("c.xml", "<world name=\"C\" world_id=\"c\" stars_needed=\"0\"><dungeons>" + level +
                         "</dungeons></world>"),
      (folder / "missing.xml").string()};
  std::vector<WorldDefinitions::Problem> errors;
  const std::vector<WorldDefinitions::World> worlds =
      WorldDefinitions::ReadWorlds(assets, {}, errors);
  // Failed files leave no gap, so positions in the result differ from those in assets: worlds[1]
  // comes from assets[2].
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[0].id, "a");
  EXPECT_EQ(worlds[1].id, "c");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].file, assets[1]);
  EXPECT_EQ(errors[0].line, 1);
  // A file that could not be opened has no line to point at, so its message goes straight from the
  // path to the reason.
  EXPECT_EQ(errors[1].ToString(), assets[3] + ": cannot be read");
}

}  // namespace
