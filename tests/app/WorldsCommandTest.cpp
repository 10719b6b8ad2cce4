/*
 * Checks the `worlds` subcommand, both its listing and its file check, through exit codes and
 * output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/DungeonProcess.h"

namespace apptest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(WorldsCommandTest, ListsTheWorldsAndChecksFilesGiven) {
  const Outcome list = RunDungeon({"worlds"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_THAT(list.out, StartsWith("world 1 "));
  EXPECT_THAT(list.out, HasSubstr("\nsurvival "));

  // The paths are relative, so the test has to run from a directory that contains assets/worlds.
  const Outcome check = RunDungeon(
      {"worlds", "--check", "assets/worlds/1-sunken-crypt.xml", "assets/worlds/6-survival.xml"});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out, "2 files ok\n");
}

TEST(WorldsCommandTest, CheckNeedsFiles) {
  // An option without its files and a word that is no option both count as bad usage.
  for (const char* extra : {"--check", "stray"}) {
    const Outcome run = RunDungeon({"worlds", extra});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, StartsWith("dungeon worlds: "));
  }
}

}  // namespace
}  // namespace apptest
