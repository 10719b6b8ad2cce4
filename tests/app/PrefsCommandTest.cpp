#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

#include "tests/app/DungeonProcess.h"
#include "tests/support/TempFolder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// Every entry under a folder with its bytes, to tell whether anything changed.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string bytes = "<folder>";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    entries[fs::relative(entry.path(), folder).string()] = bytes;
  }
  return entries;
}

// `dungeon prefs` only looks: a store it cannot read is reported with exit code
// 1 and left exactly as it was, never moved aside nor replaced.
TEST(PrefsCommandTest, ABrokenStoreIsReportedAndLeftAsItWas) {
  const std::string folder = testing_support::MakeTempFolder("dungeon-prefs");
  const std::string file = folder + "/prefs.sqlite";
  struct Case {
    const char* name;
    void (*make)(const std::string& file);
    std::string reason;
  };
  const Case cases[] = {
      {"not a database",
       [](const std::string& path) {
         std::ofstream(path, std::ios::binary) << std::string(8192, 'x');
       },
       "is corrupt (file is not a database)"},
      {"a folder in its place", [](const std::string& path) { fs::create_directory(path); },
       "cannot be read (it is not a file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(file, ec);
    c.make(file);
    const auto before = Snapshot(folder);
    const Outcome run = RunDungeon({"--data-dir", folder, "prefs"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "dungeon prefs: the preference store \"" + file + "\" " + c.reason + "\n");
    EXPECT_EQ(Snapshot(folder), before);
  }

  // Nothing saved yet: no keys, and nothing is made.
  std::error_code ec;
  fs::remove_all(file, ec);
  const Outcome empty = RunDungeon({"--data-dir", folder, "prefs"});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, folder + " (0 keys)\n");
  EXPECT_TRUE(fs::is_empty(folder));
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace apptest
