#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The key-value store that holds all of the player's saved progress: ints,
// floats and UTF-8 strings by key. It lives in "prefs.sqlite" in the player's
// data folder and opens on first use.
//
// Writes and deletes are kept pending, and reads see them at once; a write of
// the value a key already holds changes nothing. Only Save() commits them, all
// in one transaction, and it returns once they are on the disk; the main loop
// calls it at application pause and quit. Nothing else commits: a process that
// ends without Save() loses its pending writes, as a crash would, and never a
// saved one.
//
// Only a store that SQLite finds damaged is moved aside (to "prefs.sqlite.
// corrupt-<n>") and replaced by a fresh one. A store that cannot be opened or
// written for any other reason (a full disk, a read-only folder, a lock) stays
// where it is: the failure is logged once, its saved values are read when they
// can be, and every Save() tries again.
class PlayerPrefs {
 public:
  enum class Type { Int = 0, Float = 1, String = 2 };

  struct Entry {
    std::string key;
    Type type;
    // The value as text: decimal for ints, the shortest exact form for floats.
    std::string value;
  };

  // A key that is missing, or holds another type, reads as the default.
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetInt(const std::string& key, int32_t value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Commits every pending write and delete in one transaction. A failure is
  // logged and the writes stay pending for the next Save().
  static void Save();
  // Whether writes or deletes wait for a Save().
  static bool HasPendingChanges();

  // While one lives, Save() only notes that a save is wanted; the outermost
  // one commits once as it ends. Writes that must land together or not at all
  // (a purchase's credit and the mark that it was credited) go under one.
  class SaveGroup {
   public:
    SaveGroup();
    ~SaveGroup();
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;
    // Commits now (ends nothing); true when nothing is left pending.
    bool Commit();
  };

  // Every key, saved merged with pending, in key order.
  static std::vector<Entry> Entries();

  // What the store in `folder` has saved, in key order, read without changing
  // anything there: no file is created, moved or written. A folder without a
  // store has nothing saved. False, with the reason in `error`, when the store
  // cannot be read or is damaged. It does not touch the open store.
  static bool ReadSaved(const std::string& folder, std::vector<Entry>& entries, std::string& error);

  // Drops the pending writes and closes the store; the next use opens it again
  // from what was saved, in the data folder of that moment.
  static void Close();
};

}  // namespace engine
