/*
 * Runs the built executable as a separate process and checks its top-level command line: help,
 * version, the default command, usage errors and the shared data folder. Each test looks only at
 * the exit status and the two output streams that RunDungeon returns, so the wording of the
 * messages is part of what is pinned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/DungeonProcess.h"
#include "tests/support/TempFolder.h"

namespace apptest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::vector<std::string> kCommands = {"map", "prefs", "worlds"};

TEST(CommandLineTest, HelpListsEveryCommandAndEachHasItsOwn) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
    SCOPED_TRACE(args[0]);
    const Outcome help = RunDungeon(args);
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: dungeon [OPTIONS] [SUBCOMMAND]"));
    EXPECT_THAT(help.out, HasSubstr("--data-dir DIR"));
    // The two leading spaces match the indented entry in the command list, not a mention of the
    // word elsewhere in the help.
    for (const std::string& command : kCommands) EXPECT_THAT(help.out, HasSubstr("  " + command));
  }
  for (const std::string& command : kCommands) {
    SCOPED_TRACE(command);
    const Outcome help = RunDungeon({command, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: dungeon " + command + " [OPTIONS]"));
    EXPECT_EQ(help.err, "");
  }
}

TEST(CommandLineTest, NoCommandRunsTheMainJob) {
  const Outcome job = RunDungeon({});
  EXPECT_EQ(job.status, 0);
  // Compares two separate runs, so the main job has to print the same text each time.
  EXPECT_EQ(job.out, RunDungeon({"run"}).out);
}

TEST(CommandLineTest, VersionStandsAlone) {
  const Outcome version = RunDungeon({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, StartsWith("dungeon "));
  const Outcome extra = RunDungeon({"--version", "extra"});
  EXPECT_EQ(extra.status, 2);
  EXPECT_EQ(extra.out, "");
  EXPECT_THAT(extra.err, StartsWith("dungeon: --version takes nothing else, not 'extra'\n"));
  // Even a valid command name is refused after --version.
  EXPECT_EQ(RunDungeon({"--version", "map"}).status, 2);
}

// Bad usage exits 2, saying why, and runs nothing.
TEST(CommandLineTest, BadUsageSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // A missing folder and an empty one are separate cases: the first fails for want of a value, the
  // second because the value is empty.
  const std::vector<Case> cases = {
      {{"dance"}, "dungeon: unknown command 'dance'"},
      {{"--bogus"}, "dungeon: The following argument was not expected: --bogus"},
      {{"--data-dir"}, "dungeon: --data-dir: 1 required DIR missing"},
      {{"--data-dir", ""}, "dungeon: --data-dir: needs a folder"},
      {{"prefs", "extra"}, "dungeon prefs: The following argument was not expected: extra"},
      {{"help", "map"}, "dungeon help: The following argument was not expected: map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
    const Outcome run = RunDungeon(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The added newline makes the reason the whole first line; what follows it is left open.
    EXPECT_THAT(run.err, StartsWith(c.reason + "\n"));
  }
}

// --data-dir holds for every command, before or after its name.
TEST(CommandLineTest, DataFolderIsSharedByTheCommands) {
  const std::string folder = testing_support::MakeTempFolder("dungeon-data");
  // The same option is given once before the command and once after it, and both runs share one
  // folder.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--data-dir", folder, "prefs"}, {"prefs", "--data-dir", folder}}) {
    const Outcome prefs = RunDungeon(args);
    EXPECT_EQ(prefs.status, 0) << prefs.err;
    // The output opens with the folder's path, which shows that the option reached the command.
    EXPECT_THAT(prefs.out, StartsWith(folder + " ("));
  }
  std::error_code ignored;
  // With an error code passed in, a failed removal does not throw and so cannot fail the test.
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace apptest
