/*
 * Runs the preference store against files that are damaged, locked, unwritable or replaced by a
 * folder, and checks both what a game still reads and what is left on disk. Damage makes the store
 * move aside under a .corrupt-N name and a fresh one take its place; other failures leave the file
 * alone and keep the changes in memory for a later save. Two tables of cases feed the
 * parameterized tests, and the fault cases work by switching FaultyFileSystem on and off around
 * the calls. Tests call Restart before reading back, so that values come from the file, while the
 * captured errors keep adding up across it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/FaultyFileSystem.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace prefs_test {
namespace {

using engine::PlayerPrefs;

struct BadStore {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Leaves a bad store at the path given.
  std::function<void(const std::string& file)> make;
  // SQLite's own words for it, which the report must carry.
  const char* reason;
  // True when make() leaves a "-wal" file, which has to move aside together with the store.
  bool leavesLog;
};

// 300 rows make the table outgrow a single page, so there are pages beyond the header's to damage.
// Closing at the end lets a test edit the file with no connection of PlayerPrefs open on it.
void SaveManyKeys() {
  for (int i = 0; i < 300; ++i) {
    char key[16];
    // The fixed width makes every key six characters long, so one can later be overwritten by
    // another in place.
    std::snprintf(key, sizeof key, "key%03d", i);
    PlayerPrefs::SetString(key, "value");
  }
  PlayerPrefs::Save();
  PlayerPrefs::Close();
}

const BadStore kBadStores[] = {
    {"NotADatabase",
     [](const std::string& file) {
       std::string junk;
       while (junk.size() < 8192) junk += "these are not the bytes of a database. ";
       // SQLite looks for its own header at the start of a file, and this text fails that check at
       // once.
       WriteFile(file, junk);
     },
     "file is not a database", false},
    {"DamagedPages",
     [](const std::string& file) {
       SaveManyKeys();
       std::string bytes = ReadFile(file);
       // The damage starts at offset 4096, so the file has to extend well beyond that for it to
       // hit anything.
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
       // This row exists only in the log, so seeing it later would mean that the old log had been
       // applied to the new store.
       sqlite3_exec(db, "INSERT INTO prefs VALUES ('old', 0, 1)", nullptr, nullptr, nullptr);
       // Without this, closing the last connection would copy the log into the database and delete
       // it.
       sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
       sqlite3_close(db);
       ASSERT_TRUE(fs::exists(file + "-wal"));
       std::string bytes = ReadFile(file);
       for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5A ^ i);
       WriteFile(file, bytes);
     },
     "database disk image is malformed", true},
    {"KeysOutOfOrder",
     [](const std::string& file) {
       SaveManyKeys();
       // Every page still reads, and the rows come back with one wrong key:
       // only a check of the tree's order finds it.
       std::string bytes = ReadFile(file);
       // The new key has the same length, so the record stays readable. It sorts after key299 but
       // sits between key149 and key151.
       size_t at = bytes.find("key150");
       ASSERT_NE(at, std::string::npos);
       bytes.replace(at, 6, "key999");
       WriteFile(file, bytes);
     },
     "failed its check: row not in PRIMARY KEY order for prefs", false},
};

class PrefsBadStore : public PrefsTest, public ::testing::WithParamInterface<BadStore> {};

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PrefsBadStore, ::testing::ValuesIn(kBadStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsBadStore, IsReportedMovedAsideAndReplacedByAFreshStore) {
  GetParam().make(file());
  // A failed ASSERT inside make() only leaves that function, so the test has to stop itself here.
  ASSERT_FALSE(HasFailure());
  // Some cases use PlayerPrefs to build their file, so only errors from here on are counted.
  engine::Debug::ClearCaptured();
  bool isFile = fs::is_regular_file(file());
  // Copied before PlayerPrefs touches the store, because its first access moves the file away.
  std::string original = isFile ? ReadFile(file()) : std::string();
  std::string originalLog = GetParam().leavesLog ? ReadFile(file() + "-wal") : std::string();

  // This first access opens the store and finds the damage. Three of the cases did save key001,
  // and none of it may show through, even where the rows can still be read.
  EXPECT_FALSE(PlayerPrefs::HasKey("key001"));
  EXPECT_FALSE(PlayerPrefs::HasKey("old"));

  std::string aside = file() + ".corrupt-1";
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "PlayerPrefs: the preference store \"" + file() + "\" is corrupt (" +
                           GetParam().reason + "); it was moved to \"" + aside +
                           "\" and a fresh store was started");
  // Set aside untouched, with its log beside it.
  ASSERT_TRUE(isFile);
  EXPECT_EQ(ReadFile(aside), original);
  if (GetParam().leavesLog) {
    EXPECT_EQ(ReadFile(aside + "-wal"), originalLog);
  }

  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();
  // The replacement must be a working store: the value survives a restart, and opening it again
  // adds no second error.
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("old"));
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsTest, ASecondBadStoreDoesNotReplaceTheFirstOneSetAside) {
  // Different letters tell the two bad files apart once both have been moved.
  WriteFile(file(), std::string(4096, 'A'));
  // The result does not matter; the call is there to make PlayerPrefs open the store.
  PlayerPrefs::HasKey("x");
  Restart();
  WriteFile(file(), std::string(4096, 'B'));
  PlayerPrefs::HasKey("x");
  EXPECT_EQ(ReadFile(file() + ".corrupt-1"), std::string(4096, 'A'));
  EXPECT_EQ(ReadFile(file() + ".corrupt-2"), std::string(4096, 'B'));
  EXPECT_EQ(Errors().size(), 2u);
}

// Builds the whole line logged when a store fails to open for a reason other than damage, so that
// its wording is kept in one place.
std::string KeptMessage(const std::string& file, const std::string& reason) {
  return "PlayerPrefs: the preference store \"" + file + "\" cannot be opened (" + reason +
         "); it is kept as it is; saving is tried again at the next save";
}

// A store that cannot be opened or written for a reason other than damage: the
// file and its keys stay, the failure is logged once, and the changes made
// meanwhile are saved as soon as a save can go through.
struct Unwritable {
  // Used in the test's name, as in BadStore.
  const char* name;
  FaultyFileSystem::Fault fault;
  // Whether the store fails as it opens, or only once it is written to.
  bool atOpen;
  const char* message;
};

// A full disk gives the same words in both cases. A read-only folder does not: at opening the
// shared index cannot be made, which SQLite calls unable to open, while a store that is already
// open fails on the write itself.
const Unwritable kUnwritable[] = {
    {"DiskFullAtOpen", FaultyFileSystem::Fault::DiskFull, true, "database or disk is full"},
    {"ReadOnlyAtOpen", FaultyFileSystem::Fault::ReadOnly, true, "unable to open database file"},
    {"DiskFullWhileOpen", FaultyFileSystem::Fault::DiskFull, false, "database or disk is full"},
    {"ReadOnlyWhileOpen", FaultyFileSystem::Fault::ReadOnly, false,
     "attempt to write a readonly database"},
};

// Every store of these tests is opened through the faulty file system.
class PrefsFaultTest : public PrefsTest {
 protected:
  void SetUp() override {
    // Set() also installs the faulty file system as SQLite's default. It must come before the base
    // set-up, because a connection keeps the file system it was opened with.
    FaultyFileSystem::Set(FaultyFileSystem::Fault::None);
    PrefsTest::SetUp();
  }
};

class PrefsUnwritable : public PrefsFaultTest, public ::testing::WithParamInterface<Unwritable> {};

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PrefsUnwritable, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsUnwritable, KeepsItsFileAndKeysAndSavesOnceItCan) {
  const Unwritable& c = GetParam();
  PlayerPrefs::SetInt("gold", 500);
  PlayerPrefs::SetString("name", "hero");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::Save();
  Restart();
  std::string saved = ReadFile(file());
  if (!c.atOpen) {
    // Reading a key opens the store while all is well, so the fault can then strike only at the
    // write. Without this read the fault is there from the opening on.
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 500);
  }

  {
    // The fault ends with this block, even if an ASSERT leaves the test early.
    FaultyFileSystem::Scope fault(c.fault);
    // The player's progress is read, not replaced by defaults.
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "hero");
    PlayerPrefs::SetInt("gold", 450);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("stars", 3);
    PlayerPrefs::Save();
    // Three saves fail under the fault but one error is expected: repeats of a failure are not
    // logged again.
    PlayerPrefs::Save();
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // A store that fails at opening is reported by the first read above, the other kind by the
    // first save.
    EXPECT_EQ(errors[0], c.atOpen ? KeptMessage(file(), c.message)
                                  : "PlayerPrefs: saving to \"" + file() + "\" failed (" +
                                        c.message + "); the changes stay pending");
    // Changes not yet saved take precedence over what the file holds, deletions included.
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 450);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  }
  EXPECT_EQ(ReadFile(file()), saved);
  EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));

  // Nothing was set since the fault ended, so this save has only the pending changes to write.
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 450);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "hero");
  EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsFaultTest, AFailureAfterASuccessfulSaveIsReportedAgain) {
  PlayerPrefs::SetInt("a", 1);
  for (int round = 0; round < 2; ++round) {
    FaultyFileSystem::Scope fault(FaultyFileSystem::Fault::DiskFull);
    PlayerPrefs::SetInt("a", 2 + round);
    PlayerPrefs::Save();
    PlayerPrefs::Save();
    // Cleared inside the scope so that the next save succeeds. That success is what allows the
    // following round's failure to be logged again.
    FaultyFileSystem::Set(FaultyFileSystem::Fault::None);
    PlayerPrefs::Save();
  }
  // Four saves fail, two in each round, and each round logs one error.
  EXPECT_EQ(Errors().size(), 2u);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

TEST_F(PrefsFaultTest, ASaveIsOnTheDiskWhenItReturnsAndAnUnchangedValueCostsNothing) {
  PlayerPrefs::SetInt("selection", 4);
  // Negative zero equals 0.0f in a comparison but has other bits, which the end of this test
  // depends on.
  PlayerPrefs::SetFloat("volume", -0.0f);
  PlayerPrefs::SetString("name", "hero");
  int syncs = FaultyFileSystem::syncs();
  PlayerPrefs::Save();
  EXPECT_GT(FaultyFileSystem::syncs(), syncs);

  // The counters run on for the whole process, so only differences from these values mean
  // anything.
  int writes = FaultyFileSystem::writes();
  syncs = FaultyFileSystem::syncs();
  for (int frame = 0; frame < 10; ++frame) {
    PlayerPrefs::SetInt("selection", 4);
    PlayerPrefs::SetFloat("volume", -0.0f);
    PlayerPrefs::SetString("name", "hero");
    PlayerPrefs::Save();
  }
  // Ten rounds of setting the same values and saving must not reach the disk at all.
  EXPECT_EQ(FaultyFileSystem::writes(), writes);
  EXPECT_EQ(FaultyFileSystem::syncs(), syncs);

  // Another zero is another value.
  PlayerPrefs::SetFloat("volume", 0.0f);
  PlayerPrefs::Save();
  EXPECT_GT(FaultyFileSystem::writes(), writes);
  Restart();
  // Comparing floats would accept -0.0f here, so the bits are compared. The default of 1.0f makes
  // a lost key fail as well.
  EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("volume", 1.0f)), 0u);
}

TEST_F(PrefsFaultTest, AStoreThatCannotBeCreatedKeepsItsChangesForALaterSave) {
  {
    // There is no file yet, and under this fault a missing one cannot be created, so the opening
    // fails.
    FaultyFileSystem::Scope fault(FaultyFileSystem::Fault::ReadOnly);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(file()));
  }
  PlayerPrefs::SetInt("b", 2);
  // Creates the store and writes both keys, the one set during the fault and the one set after it.
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], KeptMessage(file(), "unable to open database file"));
}

TEST_F(PrefsTest, AFolderInPlaceOfTheStoreIsLeftWhereItIs) {
  // SQLite cannot open a folder, which counts as a failure to open and not as damage, so nothing
  // is moved.
  fs::create_directory(file());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  EXPECT_TRUE(fs::is_directory(file()));
  EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], KeptMessage(file(), "unable to open database file"));
}

TEST_F(PrefsTest, AStoreLockedByAnotherProcessIsReportedButNotSetAside) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  Restart();
  RawConnection other(file());
  // In exclusive locking mode a connection keeps its lock after COMMIT, so the store stays locked
  // for as long as this object lives.
  ASSERT_EQ(other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"), SQLITE_OK);

  PlayerPrefs::HasKey("a");
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], KeptMessage(file(), "database is locked"));
  EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  // The file still holds the old value while PlayerPrefs already answers with the new one from
  // memory.
  EXPECT_EQ(other.Query("SELECT value FROM prefs WHERE key = 'a'"), "1");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsTest, AFolderThatCannotBeCreatedKeepsTheChangesForALaterSave) {
  // A plain file in the middle of the path makes it impossible to create the folder below it.
  WriteFile(folder_ + "/blocker", "a file where a folder should be");
  std::string folder = folder_ + "/blocker/data";
  engine::Application::set_persistentDataPath(folder);

  PlayerPrefs::SetInt("a", 5);
  PlayerPrefs::Save();
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  // Only the start and the end of the line are compared, because the text between them is the
  // system's own reason. Finding the prefix at position 0 means that the line begins with it.
  EXPECT_EQ(errors[0].rfind("PlayerPrefs: cannot create the folder \"" + folder + "\" (", 0), 0u)
      << errors[0];
  EXPECT_NE(errors[0].find("); saving is tried again at the next save"), std::string::npos);

  // With the file gone, the next save can create the folders and write the pending value.
  fs::remove(folder_ + "/blocker");
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsTest, ReadSavedShowsTheStoreWithoutChangingItsFolder) {
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetString("a", "x");
  PlayerPrefs::Save();
  Restart();

  struct Case {
    const char* name;
    std::function<void()> make;
    bool ok;
    std::string error;
    size_t keys;
  };
  const std::string store = "the preference store \"" + file() + "\" ";
  // The sound case must come first, since it reads the store saved above, which the later cases
  // delete. A missing store is no error and simply has no keys.
  const Case cases[] = {
      {"sound", [] {}, true, "", 2},
      {"damaged", [this] { WriteFile(file(), std::string(8192, 'x')); }, false,
       store + "is corrupt (file is not a database)", 0},
      {"a folder", [this] { fs::create_directory(file()); }, false,
       store + "cannot be read (it is not a file)", 0},
      {"missing", [] {}, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    if (std::string(c.name) != "sound") fs::remove_all(file(), ec);
    c.make();
    std::vector<std::string> before;
    // Listing the folder before and after catches any log, index or set-aside copy that reading
    // might leave behind.
    for (const auto& entry : fs::directory_iterator(folder_)) before.push_back(entry.path());
    std::string bytes = fs::is_regular_file(file()) ? ReadFile(file()) : std::string();

    std::vector<PlayerPrefs::Entry> entries;
    std::string error;
    EXPECT_EQ(PlayerPrefs::ReadSaved(folder_, entries, error), c.ok);
    EXPECT_EQ(error, c.error);
    ASSERT_EQ(entries.size(), c.keys);
    if (c.keys == 2) {
      // Entries come sorted by key, although "b" was set first, and an integer value is given as
      // text.
      EXPECT_EQ(entries[0].key, "a");
      EXPECT_EQ(entries[1].value, "2");
    }
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(folder_)) after.push_back(entry.path());
    EXPECT_EQ(after, before);
    if (fs::is_regular_file(file())) {
      EXPECT_EQ(ReadFile(file()), bytes);
    }
  }
  // ReadSaved hands its failures back through the error argument and logs nothing.
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace prefs_test
