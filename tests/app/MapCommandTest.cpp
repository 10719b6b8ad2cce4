/*
 * Checks the map command from outside, through its exit status and output. Usage errors must exit
 * 2 and print no map, while a map the generator refuses exits 1. The output tests build the same
 * dungeon or level inside the test process and compare its printed text with that of the
 * executable, so both sides have to be given equal settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/LevelText.h"
#include "game/dungeon/level/MapText.h"
#include "platform/engine/core/GameObject.h"
#include "tests/app/DungeonProcess.h"
#include "tests/support/RuntimeFixture.h"

namespace apptest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Puts the command's name in front, so the tables below list only its options.
std::vector<std::string> Map(std::vector<std::string> args) {
  args.insert(args.begin(), "map");
  return args;
}

// Each value out of its option's range, and each contradiction between
// options, exits 2 with the reason and prints no map.
TEST(MapCommandTest, RefusesValuesOutsideTheirRanges) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Rows with one option test its own range; rows with several test how options conflict or depend
  // on each other. The room sizes show that a name and its number are the same value, Large being
  // reported as 2, and that one bound given alone is checked against the other's default. The seed
  // 2147483648 is one more than a signed 32-bit integer holds.
  const std::vector<Case> cases = {
      {{"--corridors", "101"},
       "--corridors: '101' is not a whole number from 0 to 100, or Maze or Dungeon"},
      {{"--corridors", "-1"}, "--corridors: '-1' is not a whole number from 0 to 100"},
      {{"--twists", "250"}, "--twists: '250' is not a whole number from 0 to 100"},
      {{"--dead-ends", "1000"}, "--dead-ends: '1000' is not a whole number from 0 to 100"},
      {{"--twists", "minor"}, "--twists: 'minor' is not"},
      {{"--room-min", "5", "--room-max", "2"}, "--room-min 5 is larger than --room-max 2"},
      {{"--room-min", "Large"}, "--room-min 2 is larger than the default --room-max 1"},
      {{"--room-max", "0"}, "--room-max 0 is smaller than the default --room-min 1"},
      {{"--size", "1001"}, "--size: '1001' is not a whole number up to 1000"},
      {{"--seed", "0x10"}, "--seed: '0x10' is not a whole number"},
      {{"--seed", "2147483648"}, "--seed: '2147483648' is not a whole number"},
      {{"--seed"}, "--seed: 1 required N missing"},
      {{"--level", "0", "--world", "1"}, "--level: '0' is not a whole number from 1"},
      {{"--world", "1"}, "--world requires --level"},
      {{"--world", "1", "--level", "43"}, "there is no level 43 in world 1"},
      {{"--world", "1", "--level", "3"}, "world 1 level 3 has no fixed seed: give one with --seed"},
      {{"--built"}, "--built requires --world"},
      {{"--built", "--world", "1", "--level", "43"}, "there is no level 43 in world 1"},
      {{"--built", "--world", "1", "--level", "1", "--size", "4"}, "--size excludes --built"},
      {{"--built", "--world", "1", "--level", "1", "--json"}, "--json excludes --built"},
      {{"--colour", "red"}, "The following arguments were not expected: "},
  };
  for (const Case& c : cases) {
    // The whole argument list is the trace, since many rows begin with the same option.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome run = RunDungeon(Map(c.args));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the start is compared, so a reason in the table may be cut short, as in the row for
    // 'minor'.
    EXPECT_THAT(run.err, StartsWith("dungeon map: " + c.reason));
    EXPECT_THAT(run.err, HasSubstr("see 'dungeon map --help'"));
  }
}

TEST(MapCommandTest, TakesTheEdgesOfEachRangeAndTheMemberNames) {
  // Covers both ends of the percentages, equal room bounds, a negative seed, and a seed with
  // spaces around it.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--corridors", "0"},
           {"--corridors", "100", "--twists", "0", "--dead-ends", "100"},
           {"--corridors", "Maze", "--twists", "Major", "--dead-ends", "Remove"},
           {"--room-min", "Large", "--room-max", "Large"},
           {"--seed", "-5"},
           {"--seed", " 12 "},
           {"--seed", "1", "--seed", "2"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome run = RunDungeon(Map(args));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, StartsWith("seed "));
  }
  // When an option is repeated, the last value counts.
  EXPECT_THAT(RunDungeon(Map({"--seed", "1", "--seed", "2"})).out, StartsWith("seed 2: "));
}

// The command prints what the map printers print, to the character.
class MapCommandOutputTest : public testing_support::RuntimeFixture {};

TEST_F(MapCommandOutputTest, PrintsWhatTheMapPrintersPrint) {
  auto* generator = engine::GameObject::Create("Dungeon")->AddComponent<coDungeonGenerator>();
  // These settings have to match the arguments below one by one: Large is passed as 2, and the
  // twists value 20 is a plain percentage without a name.
  generator->m_dungeonSize = coDungeonGenerator::enDungeonSize::Medium;
  generator->set_RoomCount(7);
  generator->m_roomSizeMAX = coDungeonGenerator::enRoomSize::Large;
  generator->m_corridors = coDungeonGenerator::enCorridors::Maze;
  generator->m_twists = coDungeonGenerator::enTwists{20};
  generator->set_Seed(42);
  // The same generator prints both forms, so the second pass also relies on printing leaving its
  // settings as they were.
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    std::ostringstream out, err;
    ASSERT_EQ(MapText::Print(*generator, json, out, err), 0);
    std::vector<std::string> args = {"--size",      "Medium", "--rooms",  "7",  "--room-max", "2",
                                     "--corridors", "Maze",   "--twists", "20", "--seed",     "42"};
    if (json) args.push_back("--json");
    const Outcome run = RunDungeon(Map(args));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, out.str());
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(MapCommandOutputTest, BuiltLevelIsWhatTheLevelPrinterPrints) {
  const int32_t seed = 31;
  std::ostringstream out, err;
  // The printer counts worlds and levels from 0, so 1 and 2 here are world 2 and level 3 on the
  // command line.
  ASSERT_EQ(LevelText::Print(1, 2, &seed, out, err), 0) << err.str();
  const Outcome run = RunDungeon(Map({"--world", "2", "--level", "3", "--built", "--seed", "31"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, out.str());
}

TEST(MapCommandTest, AMapTheGeneratorRefusesIsReportedNotAborted) {
  // Size 0 passes the option's range check and fails later in the generator, hence status 1 and
  // not the 2 of bad usage.
  const Outcome run = RunDungeon(Map({"--size", "0"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, StartsWith("dungeon map: no map from seed 0: "));
}

// The built level marks where it ends: under the exit room its teleport
// trigger and what it does on that level, under the boss room its portal.
TEST(MapCommandTest, BuiltMarksTheTeleportTriggerAndThePortal) {
  // This level has a seed of its own, so none is given; level 3 below has no fixed one and needs
  // --seed.
  const Outcome plain = RunDungeon(Map({"--world", "1", "--level", "1", "--built"}));
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_THAT(plain.out, HasSubstr("T the exit room's teleport trigger, P the boss room's portal"));
  EXPECT_THAT(plain.out, HasSubstr("[exit] at"));
  EXPECT_THAT(plain.out, HasSubstr("\n      T teleport trigger \"_bossTeleport\" at ("));
  EXPECT_THAT(plain.out, HasSubstr("): ends the level\n"));
  // The portal stands 24 units along z from the boss room's own position.
  EXPECT_THAT(plain.out, HasSubstr("[boss room] at (0, -80, 0) yaw 0\n"
                                   "      P portal \"_portal\" at (0, -80, 24)\n"));
  const Outcome boss = RunDungeon(Map({"--world", "1", "--level", "3", "--seed", "5", "--built"}));
  ASSERT_EQ(boss.status, 0) << boss.err;
  // On this level the same kind of trigger leads on to the boss room instead of ending the level.
  EXPECT_THAT(boss.out, HasSubstr("): into the boss room\n"));
}

}  // namespace
}  // namespace apptest
