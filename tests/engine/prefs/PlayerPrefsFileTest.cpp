#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace prefs_test {
namespace {

using engine::PlayerPrefs;

struct BadStore {
  const char* name;
  // Leaves a bad store at the path given.
  std::function<void(const std::string& file)> make;
  // SQLite's own words for it, which the report must carry.
  const char* reason;
  bool leavesLog;
};

void SaveManyKeys() {
  for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), "value");
  PlayerPrefs::Save();
  PlayerPrefs::Close();
}

const BadStore kBadStores[] = {
    {"NotADatabase",
     [](const std::string& file) {
       std::string junk;
       while (junk.size() < 8192) junk += "these are not the bytes of a database. ";
       WriteFile(file, junk);
     },
     "file is not a database", false},
    {"DamagedPages",
     [](const std::string& file) {
       SaveManyKeys();
       std::string bytes = ReadFile(file);
       ASSERT_GT(bytes.size(), 8192u);
       // The header stays valid; the table's pages become noise.
       for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
       WriteFile(file, bytes);
     },
     "database disk image is malformed", false},
    {"DamagedWithItsLog",
     [](const std::string& file) {
       SaveManyKeys();
       // One more commit left in the log, never checkpointed, as a killed
       // process leaves it.
       sqlite3* db = nullptr;
       sqlite3_open(file.c_str(), &db);
       sqlite3_exec(db, "INSERT INTO prefs VALUES ('old', 0, 1)", nullptr, nullptr, nullptr);
       sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
       sqlite3_close(db);
       ASSERT_TRUE(fs::exists(file + "-wal"));
       std::string bytes = ReadFile(file);
       for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5A ^ i);
       WriteFile(file, bytes);
     },
     "database disk image is malformed", true},
    {"FolderInItsPlace", [](const std::string& file) { fs::create_directory(file); },
     "unable to open database file", false},
};

class PrefsBadStore : public PrefsTest, public ::testing::WithParamInterface<BadStore> {};

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PrefsBadStore, ::testing::ValuesIn(kBadStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsBadStore, IsReportedMovedAsideAndReplacedByAFreshStore) {
  GetParam().make(file());
  ASSERT_FALSE(HasFailure());
  engine::Debug::ClearCaptured();
  bool isFile = fs::is_regular_file(file());
  std::string original = isFile ? ReadFile(file()) : std::string();
  std::string originalLog = GetParam().leavesLog ? ReadFile(file() + "-wal") : std::string();

  EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
  EXPECT_FALSE(PlayerPrefs::HasKey("old"));

  std::string aside = file() + ".corrupt-1";
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "PlayerPrefs: the preference store \"" + file() +
                           "\" cannot be opened or is corrupt (" + GetParam().reason +
                           "); it was moved to \"" + aside + "\" and a fresh store was started");
  // Set aside untouched, with its log beside it.
  if (isFile) {
    EXPECT_EQ(ReadFile(aside), original);
  } else {
    EXPECT_TRUE(fs::is_directory(aside));
  }
  if (GetParam().leavesLog) {
    EXPECT_EQ(ReadFile(aside + "-wal"), originalLog);
  }

  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("old"));
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsTest, ASecondBadStoreDoesNotReplaceTheFirstOneSetAside) {
  WriteFile(file(), std::string(4096, 'A'));
  PlayerPrefs::HasKey("x");
  Restart();
  WriteFile(file(), std::string(4096, 'B'));
  PlayerPrefs::HasKey("x");
  EXPECT_EQ(ReadFile(file() + ".corrupt-1"), std::string(4096, 'A'));
  EXPECT_EQ(ReadFile(file() + ".corrupt-2"), std::string(4096, 'B'));
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(PrefsTest, AStoreLockedByAnotherProcessIsReportedButNotSetAside) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  Restart();
  RawConnection other(file());
  ASSERT_EQ(other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"), SQLITE_OK);

  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "PlayerPrefs: the preference store \"" + file() +
                           "\" cannot be opened (database is locked); preferences are kept in "
                           "memory for this run");
  EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(other.Query("SELECT value FROM prefs WHERE key = 'a'"), "1");
}

TEST_F(PrefsTest, AFolderThatCannotBeCreatedLeavesAStoreInMemoryForTheRun) {
  WriteFile(folder_ + "/blocker", "a file where a folder should be");
  std::string folder = folder_ + "/blocker/data";
  engine::Application::set_persistentDataPath(folder);

  PlayerPrefs::SetInt("a", 5);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("PlayerPrefs: cannot create the folder \"" + folder + "\" (", 0), 0u)
      << errors[0];
  EXPECT_NE(errors[0].find("); preferences are kept in memory for this run"), std::string::npos);

  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

}  // namespace
}  // namespace prefs_test
