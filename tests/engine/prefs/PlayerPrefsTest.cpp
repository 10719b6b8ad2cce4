/*
 * Exercises the PlayerPrefs key-value store through its static calls and, where the file itself
 * matters, through a second SQLite connection. The store is shared static state, which the fixture
 * closes and points at a fresh folder around each test. Parameterised tests write, call Settle(),
 * then read, so one body covers changes still in memory and changes reloaded from disk. The plain
 * tests at the end cover what differs between those two: what a restart forgets, when rows reach
 * the file, how the store opens, and what a failed save leaves behind.
 */
#include "platform/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "tests/engine/prefs/PrefsFixture.h"

namespace prefs_test {
namespace {

using engine::PlayerPrefs;
using Value = std::variant<int32_t, float, std::string>;

// Picks the setter from the alternative the variant holds, so one table can mix types. The type
// has to survive the trip, because a read through another type's getter yields the default.
void Write(const std::string& key, const Value& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    PlayerPrefs::SetInt(key, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    PlayerPrefs::SetFloat(key, *f);
  } else {
    PlayerPrefs::SetString(key, std::get<std::string>(value));
  }
}

// Every check below runs twice: on pending writes, and after Save() and a
// restart, so that what reads see and what the file keeps cannot drift apart.
class PrefsSemantics : public PrefsTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool saved() const { return GetParam(); }
  // Save() has to come before Restart(), which just closes the store: in the other order the
  // pending writes would be dropped. The reads that follow reopen the file. In the "Pending" run
  // this returns at once and the reads see unsaved changes.
  void Settle() const {
    if (!saved()) return;
    PlayerPrefs::Save();
    Restart();
  }
};

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PrefsSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Saved" : "Pending"; });

TEST_P(PrefsSemantics, MissingKeysReadAsTheirDefaults) {
  // An unrelated key gives the store some content, so the lookups below miss in a store that holds
  // something rather than in an empty one.
  PlayerPrefs::SetInt("other", 3);
  Settle();
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -7), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_P(PrefsSemantics, ValuesComeBackExactly) {
  // The keys must stay distinct, as all samples are written before any is read and a repeated key
  // would overwrite an earlier one. Strings with an embedded NUL pass their length: "before", the
  // NUL and "after" make 6 + 1 + 5 = 12, where a plain literal would stop after 6.
  const std::vector<std::pair<std::string, Value>> samples = {
      {"int.zero", int32_t{0}},
      {"int.minus", int32_t{-1}},
      {"int.max", std::numeric_limits<int32_t>::max()},
      {"int.min", std::numeric_limits<int32_t>::min()},
      {"float.tenth", 0.1f},
      {"float.negative-zero", -0.0f},
      {"float.denormal", std::numeric_limits<float>::denorm_min()},
      {"float.max", std::numeric_limits<float>::max()},
      {"float.lowest", std::numeric_limits<float>::lowest()},
      {"float.infinity", std::numeric_limits<float>::infinity()},
      {"float.minus-infinity", -std::numeric_limits<float>::infinity()},
      {"string.empty", std::string()},
      {"string.utf8", std::string("Ünïcødé ✓ 日本語 🗝")},
      {"string.nul", std::string("before\0after", 12)},
      {"string.long", std::string(200'000, 'x')},
      {"", std::string("the empty key")},
      {"it's \"quoted\"; DROP TABLE prefs; --", int32_t{42}},
      {std::string("key\0with nul", 12), int32_t{43}},
      {"ключ/日本", 1.5f},
  };
  for (const auto& [key, value] : samples) Write(key, value);
  Settle();
  for (const auto& [key, value] : samples) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      // The fallback differs from every sample. With the usual default of 0, a lost "int.zero"
      // would still pass.
      EXPECT_EQ(PlayerPrefs::GetInt(key, 99), *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      // Comparing bits catches what == would let through: -0.0f equals 0.0f, though their bit
      // patterns differ in the sign.
      EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(key, 99.0f)),
                std::bit_cast<uint32_t>(*f));
    } else {
      // A fallback that isn't empty tells a stored empty string from a missing one.
      EXPECT_EQ(PlayerPrefs::GetString(key, "default"), std::get<std::string>(value));
    }
  }
}

TEST_P(PrefsSemantics, NotANumberIsKept) {
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Settle();
  // NaN compares unequal even to itself, so EXPECT_EQ could not pass here. The fallback of 1.0f
  // makes a lost value fail.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

TEST_P(PrefsSemantics, ReadingAnotherTypeGivesTheDefault) {
  struct Case {
    const char* key;
    Value stored;
  };
  // All three rows are some form of 5, so a getter that converted would show up: GetInt on the
  // string "5" must give -1, not 5.
  const Case cases[] = {{"int", int32_t{5}}, {"float", 5.0f}, {"string", std::string("5")}};
  for (const Case& c : cases) Write(c.key, c.stored);
  Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    bool isInt = std::holds_alternative<int32_t>(c.stored);
    bool isFloat = std::holds_alternative<float>(c.stored);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), isInt ? 5 : -1);
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), isFloat ? 5.0f : -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "d"), !isInt && !isFloat ? "5" : "d");
  }
}

TEST_P(PrefsSemantics, WritingAnotherTypeReplacesTheValue) {
  PlayerPrefs::SetInt("k", 7);
  // Saving here puts the integer in the file, so the string has to replace a saved value. In the
  // "Pending" run the old integer is still on disk while the string must already win.
  PlayerPrefs::Save();
  PlayerPrefs::SetString("k", "seven");
  Settle();
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "seven");
}

TEST_P(PrefsSemantics, DeleteKeyRemovesPendingAndSavedValues) {
  PlayerPrefs::SetInt("saved", 1);
  PlayerPrefs::SetInt("kept", 2);
  // Splits the deletions into three cases: "saved" is already in the file, "pending" is still an
  // unsaved write, and "never there" was not written at all, which must do no harm.
  PlayerPrefs::Save();
  PlayerPrefs::SetFloat("pending", 3.0f);
  PlayerPrefs::DeleteKey("saved");
  PlayerPrefs::DeleteKey("pending");
  PlayerPrefs::DeleteKey("never there");
  Settle();
  EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
  EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
  EXPECT_FALSE(PlayerPrefs::HasKey("never there"));
  EXPECT_EQ(PlayerPrefs::GetInt("saved", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2);
}

TEST_P(PrefsSemantics, DeleteAllRemovesEverythingWrittenBeforeIt) {
  PlayerPrefs::SetInt("saved", 1);
  PlayerPrefs::SetString("saved too", "x");
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("pending", 2);
  PlayerPrefs::DeleteAll();
  // Writes made after DeleteAll() must outlive it, even for a key it removed: "saved" goes from 1
  // to 4. If the clearing were applied last on Save(), both of these would vanish.
  PlayerPrefs::SetInt("after", 3);
  PlayerPrefs::SetInt("saved", 4);
  Settle();
  EXPECT_FALSE(PlayerPrefs::HasKey("saved too"));
  EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 4);
  ASSERT_EQ(PlayerPrefs::Entries().size(), 2u);
}

TEST_P(PrefsSemantics, EntriesListEveryKeyInOrderWithItsValueAsText) {
  PlayerPrefs::SetInt("b.int", -5);
  PlayerPrefs::SetString("gone", "soon");
  // Leaves "b.int" and "gone" in the file while the later changes are pending, so in the "Pending"
  // run the listing has to merge both, drop the deleted key and still come out sorted.
  PlayerPrefs::Save();
  PlayerPrefs::SetFloat("a.float", 0.1f);
  PlayerPrefs::SetString("c.string", "héllo");
  PlayerPrefs::SetFloat("d.float", 1e10f);
  PlayerPrefs::DeleteKey("gone");
  Settle();
  using T = PlayerPrefs::Type;
  std::vector<PlayerPrefs::Entry> entries = PlayerPrefs::Entries();
  // Fatal on purpose: the loop below indexes expected by the number of entries, and a fifth entry
  // would read past its end.
  ASSERT_EQ(entries.size(), 4u);
  const PlayerPrefs::Entry expected[] = {{"a.float", T::Float, "0.1"},
                                         {"b.int", T::Int, "-5"},
                                         {"c.string", T::String, "héllo"},
                                         {"d.float", T::Float, "1e+10"}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key);
    EXPECT_EQ(entries[i].type, expected[i].type);
    EXPECT_EQ(entries[i].value, expected[i].value);
  }
}

using PlayerPrefsTest = PrefsTest;

TEST_F(PlayerPrefsTest, ReadsSeeUnsavedChangesThatARestartForgets) {
  PlayerPrefs::SetInt("changed", 1);
  PlayerPrefs::SetInt("deleted", 2);
  PlayerPrefs::Save();

  // One change of each kind: an overwrite, a deletion and a new key. Restart() closes without
  // saving, so "changed" goes back from 10 to 1, "deleted" returns and "new" is gone.
  PlayerPrefs::SetInt("changed", 10);
  PlayerPrefs::DeleteKey("deleted");
  PlayerPrefs::SetString("new", "n");
  EXPECT_EQ(PlayerPrefs::GetInt("changed"), 10);
  EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
  EXPECT_EQ(PlayerPrefs::GetString("new"), "n");

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("changed"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("deleted"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("new"));
}

TEST_F(PlayerPrefsTest, UnsavedDeleteAllIsForgottenByARestart) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, NothingReachesTheFileUntilSave) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.0f);
  PlayerPrefs::SetString("c", "3");
  // This connection opens without the create flag, so the file must already exist; the writes
  // above have opened the store. A count of "0" rather than empty text shows the table is there
  // too.
  RawConnection raw(file());
  EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), "0");
  PlayerPrefs::Save();
  EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), "3");
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::SetInt("b", 5);
  EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), "3");
  // Both changes land together: three rows less "a" leaves two, and "b" turns from a float into an
  // integer in place, without gaining a second row.
  PlayerPrefs::Save();
  EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), "2");
  EXPECT_EQ(raw.Query("SELECT type FROM prefs WHERE key = 'b'"), "0");
}

TEST_F(PlayerPrefsTest, OpensOnFirstUseInTheDataFolderCreatingIt) {
  std::string folder = folder_ + "/player/data";
  // Takes effect because the fixture left the store closed. Setting the path must not create the
  // folder; the first read, HasKey(), does.
  engine::Application::set_persistentDataPath(folder);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  EXPECT_TRUE(fs::is_regular_file(folder + "/prefs.sqlite"));
  RawConnection raw(folder + "/prefs.sqlite");
  // WAL mode is recorded in the database file, so a separate connection can see what the store
  // chose.
  EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndKeepsTheChangesPending) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::SetInt("b", 3);
  {
    RawConnection other(file());
    // Takes the write lock without changing anything, so the Save() below cannot write. Closing
    // this connection at the end of the block rolls the transaction back and frees the lock for
    // the next Save().
    ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
    PlayerPrefs::Save();
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "PlayerPrefs: saving to \"" + file() +
                             "\" failed (database is locked); the changes stay pending");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  }
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
  // Still the one error from the blocked save: the retry that succeeds must not report anything.
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace prefs_test
