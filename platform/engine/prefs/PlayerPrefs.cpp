#include "platform/engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/SqliteDatabase.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";

// Alternatives in the order of PlayerPrefs::Type.
using Value = std::variant<int32_t, float, std::string>;

using ValueMap = std::unordered_map<std::string, Value>;

struct Store {
  // The first use has tried to open the store.
  bool opened = false;
  // The saved values have been read into values.
  bool loaded = false;
  // The failure that keeps the store from being written has been logged; it is
  // logged once, however many saves retry, until a save goes through again.
  bool reported = false;
  std::string file;
  SqliteDatabase db;
  SqliteStatement begin;
  SqliteStatement commit;
  SqliteStatement rollback;
  SqliteStatement upsert;
  SqliteStatement erase;
  SqliteStatement eraseAll;

  // What reads see: the saved values with the pending changes applied.
  ValueMap values;
  // Keys changed since the last Save(); a dirty key missing from values is a
  // pending delete.
  std::unordered_set<std::string> dirty;
  bool deleteAllPending = false;

  bool ready() const { return db.isOpen(); }

  // Statements go before the connection they belong to.
  void FinalizeStatements() {
    for (SqliteStatement* statement : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
      statement->Finalize();
    }
  }

  void Reset() {
    FinalizeStatements();
    db.Close();
    opened = false;
    loaded = false;
    reported = false;
    file.clear();
    values.clear();
    dirty.clear();
    deleteAllPending = false;
  }
};

// Never destroyed, so that nothing running late at exit finds it gone. The OS
// closes the file; what was committed is already in the log.
Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

// Only a file that SQLite finds damaged is set aside. Every other failure (a
// full disk, a read-only or missing folder, a lock held by another process)
// says nothing about what the file holds, and the file stays where it is.
enum class OpenResult { Ok = 0, Failed = 1, Corrupt = 2 };

OpenResult Classify(int rc) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return OpenResult::Ok;
  if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) return OpenResult::Corrupt;
  return OpenResult::Failed;
}

void LoadRow(const SqliteStatement& row, ValueMap& values) {
  std::string key = row.ColumnText(0);
  switch (row.ColumnInt64(1)) {
    case static_cast<int64_t>(PlayerPrefs::Type::Int):
      // Written as 32 bits; a wider number can only come from outside, and wraps.
      values[std::move(key)] = static_cast<int32_t>(row.ColumnInt64(2));
      return;
    case static_cast<int64_t>(PlayerPrefs::Type::Float):
      // SQLite keeps a NaN as NULL.
      values[std::move(key)] = row.ColumnType(2) == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(row.ColumnDouble(2));
      return;
    case static_cast<int64_t>(PlayerPrefs::Type::String):
      values[std::move(key)] = row.ColumnText(2);
      return;
    default:
      // A type this store never writes: not one of ours, left alone.
      return;
  }
}

// The check lists its findings a line each, under a heading per database.
std::string FirstFinding(const std::string& verdict) {
  size_t start = 0;
  while (start < verdict.size()) {
    size_t end = verdict.find('\n', start);
    if (end == std::string::npos) end = verdict.size();
    if (verdict.compare(start, 4, "*** ") != 0) return verdict.substr(start, end - start);
    start = end + 1;
  }
  return verdict;
}

// Reads every saved value of an open database and checks the whole file:
// damaged pages can read as plausible wrong values without any error, and the
// quicker check misses keys out of order.
OpenResult ReadAll(SqliteDatabase& db, ValueMap& values, std::string& reason) {
  values.clear();
  auto fail = [&](int rc) {
    reason = db.lastError();
    return Classify(rc);
  };
  SqliteStatement exists;
  int rc =
      exists.Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
  if (rc == SQLITE_OK) rc = exists.Step();
  if (Classify(rc) != OpenResult::Ok) return fail(rc);
  if (rc != SQLITE_ROW) return OpenResult::Ok;

  SqliteStatement rows;
  rc = rows.Prepare(db, "SELECT key, type, value FROM prefs");
  if (rc == SQLITE_OK) {
    while ((rc = rows.Step()) == SQLITE_ROW) LoadRow(rows, values);
  }
  if (Classify(rc) != OpenResult::Ok) return fail(rc);

  SqliteStatement check;
  rc = check.Prepare(db, "PRAGMA integrity_check");
  if (rc == SQLITE_OK) rc = check.Step();
  if (Classify(rc) != OpenResult::Ok) return fail(rc);
  if (rc == SQLITE_ROW) {
    std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
      reason = "failed its check: " + FirstFinding(verdict);
      return OpenResult::Corrupt;
    }
  }

  return OpenResult::Ok;
}

// Reads the whole store before writing anything to the file, so that a bad
// file is set aside exactly as it was found.
OpenResult TryOpen(Store& store, ValueMap& saved, std::string& reason) {
  SqliteDatabase& db = store.db;
  int rc = db.Open(store.file);
  if (rc != SQLITE_OK) {
    reason = db.lastError();
    return Classify(rc);
  }
  OpenResult result = ReadAll(db, saved, reason);
  if (result != OpenResult::Ok) return result;

  const char* setup[] = {
      "PRAGMA journal_mode = WAL",
      // A save that returned is on the disk: the log is synced at each commit.
      "PRAGMA synchronous = FULL",
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
      "value) WITHOUT ROWID",
  };
  for (const char* sql : setup) {
    rc = db.Execute(sql);
    if (Classify(rc) != OpenResult::Ok) {
      reason = db.lastError();
      return Classify(rc);
    }
  }

  const std::pair<SqliteStatement*, const char*> statements[] = {
      {&store.begin, "BEGIN IMMEDIATE"},
      {&store.commit, "COMMIT"},
      {&store.rollback, "ROLLBACK"},
      {&store.upsert, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&store.erase, "DELETE FROM prefs WHERE key = ?1"},
      {&store.eraseAll, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    rc = statement->Prepare(db, sql);
    if (Classify(rc) != OpenResult::Ok) {
      reason = db.lastError();
      return Classify(rc);
    }
  }
  return OpenResult::Ok;
}

void CloseUnsound(Store& store) {
  store.FinalizeStatements();
  store.db.Close(/*checkpoint=*/false);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Reads a store without writing to its folder: nothing is created there, no
// log is recovered into the file and nothing is checkpointed. A store closed
// cleanly has no log, and its main file alone is read.
OpenResult ReadWithoutWriting(const std::string& file, ValueMap& values, std::string& reason) {
  std::error_code ec;
  bool hasLog = fs::file_size(file + "-wal", ec) > 0 && !ec;
  SqliteDatabase db;
  int rc = db.Open(file, hasLog ? SqliteDatabase::Mode::ReadOnly : SqliteDatabase::Mode::Immutable);
  if (rc != SQLITE_OK) {
    reason = db.lastError();
    return Classify(rc);
  }
  OpenResult result = ReadAll(db, values, reason);
  db.Close(/*checkpoint=*/false);
  return result;
}

// Renames the file, with its log and index, to the first free
// "<file>.corrupt-<n>"; nothing is overwritten or deleted. Returns the new name,
// or empty with error set.
std::string MoveAside(const std::string& file, std::string& error) {
  const char* companions[] = {"", "-wal", "-shm"};
  std::string aside;
  for (int n = 1;; ++n) {
    aside = file + ".corrupt-" + std::to_string(n);
    bool taken = false;
    for (const char* suffix : companions) taken = taken || Exists(aside + suffix);
    if (!taken) break;
  }
  for (const char* suffix : companions) {
    if (!Exists(file + suffix)) continue;
    std::error_code ec;
    fs::rename(file + suffix, aside + suffix, ec);
    if (ec) {
      error = "cannot rename \"" + file + suffix + "\": " + ec.message();
      return std::string();
    }
  }
  return aside;
}

constexpr const char* kRetry = "; saving is tried again at the next save";

void Report(Store& store, const std::string& text) {
  if (store.reported) return;
  store.reported = true;
  Debug::LogError("PlayerPrefs: " + text);
}

// The store is open and read: what was read becomes what reads see, with the
// changes made meanwhile (while it could not be opened) applied on top.
void Adopt(Store& store, ValueMap saved) {
  if (store.deleteAllPending) saved.clear();
  for (const std::string& key : store.dirty) {
    auto it = store.values.find(key);
    if (it != store.values.end()) {
      saved.insert_or_assign(key, it->second);
    } else {
      saved.erase(key);
    }
  }
  store.values = std::move(saved);
  store.loaded = true;
}

// Brings the store to open; a failure is reported (once) and leaves the store
// closed, to be tried again by the next Save().
void Connect(Store& store) {
  const std::string& folder = Application::persistentDataPath();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Report(store, "cannot create the folder \"" + folder + "\" (" + ec.message() + ")" + kRetry);
    return;
  }
  store.file = (fs::path(folder) / kFileName).string();

  ValueMap saved;
  std::string reason;
  OpenResult result = TryOpen(store, saved, reason);
  if (result == OpenResult::Ok) {
    Adopt(store, std::move(saved));
    return;
  }
  CloseUnsound(store);
  if (result == OpenResult::Failed) {
    // What the file holds is still the truth: read it if it can be read at all,
    // so that the run goes on from the player's progress.
    if (!store.loaded && Exists(store.file)) {
      std::string ignored;
      if (ReadWithoutWriting(store.file, saved, ignored) == OpenResult::Ok) {
        Adopt(store, std::move(saved));
      }
    }
    Report(store, "the preference store \"" + store.file + "\" cannot be opened (" + reason +
                      "); it is kept as it is" + kRetry);
    return;
  }

  std::string moveError;
  std::string aside = MoveAside(store.file, moveError);
  if (aside.empty()) {
    Report(store, "the preference store \"" + store.file + "\" is corrupt (" + reason +
                      ") and could not be moved aside (" + moveError + ")" + kRetry);
    return;
  }
  Debug::LogError("PlayerPrefs: the preference store \"" + store.file + "\" is corrupt (" + reason +
                  "); it was moved to \"" + aside + "\" and a fresh store was started");
  store.reported = false;
  result = TryOpen(store, saved, reason);
  if (result == OpenResult::Ok) {
    Adopt(store, std::move(saved));
    return;
  }
  CloseUnsound(store);
  Report(store,
         "cannot start a fresh preference store \"" + store.file + "\" (" + reason + ")" + kRetry);
}

Store& Opened() {
  Store& store = TheStore();
  if (!store.opened) {
    store.opened = true;
    Connect(store);
  }
  return store;
}

const Value* Find(const std::string& key) {
  Store& store = Opened();
  auto it = store.values.find(key);
  return it != store.values.end() ? &it->second : nullptr;
}

// Floats compare by their bits: -0 is not 0, and a NaN is the NaN it was.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

void Set(const std::string& key, Value value) {
  Store& store = Opened();
  auto it = store.values.find(key);
  // The world map writes its selection every frame: the same value again leaves
  // nothing to commit.
  if (it != store.values.end() && SameValue(it->second, value)) return;
  store.values.insert_or_assign(key, std::move(value));
  store.dirty.insert(key);
}

bool WriteRow(Store& store, const std::string& key, const Value& value) {
  SqliteStatement& upsert = store.upsert;
  upsert.BindText(1, key);
  upsert.BindInt64(2, static_cast<int64_t>(value.index()));
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    upsert.BindInt64(3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    upsert.BindDouble(3, static_cast<double>(*f));
  } else {
    upsert.BindText(3, std::get<std::string>(value));
  }
  return upsert.Run() == SQLITE_DONE;
}

bool Commit(Store& store) {
  if (store.begin.Run() != SQLITE_DONE) return false;
  if (store.deleteAllPending && store.eraseAll.Run() != SQLITE_DONE) return false;
  for (const std::string& key : store.dirty) {
    auto it = store.values.find(key);
    if (it != store.values.end()) {
      if (!WriteRow(store, key, it->second)) return false;
    } else {
      store.erase.BindText(1, key);
      if (store.erase.Run() != SQLITE_DONE) return false;
    }
  }
  return store.commit.Run() == SQLITE_DONE;
}

std::string ValueText(const Value& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *f);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
  }
  return std::get<std::string>(value);
}

std::vector<PlayerPrefs::Entry> ToEntries(const ValueMap& values) {
  std::vector<PlayerPrefs::Entry> entries;
  entries.reserve(values.size());
  for (const auto& [key, value] : values) {
    entries.push_back({key, static_cast<PlayerPrefs::Type>(value.index()), ValueText(value)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const PlayerPrefs::Entry& a, const PlayerPrefs::Entry& b) { return a.key < b.key; });
  return entries;
}

const StaticsRegistration kReset{"PlayerPrefs", [] { PlayerPrefs::Close(); }};

}  // namespace

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  const Value* value = Find(key);
  const int32_t* i = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
  return i != nullptr ? *i : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
  Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const Value* value = Find(key);
  const float* f = value != nullptr ? std::get_if<float>(value) : nullptr;
  return f != nullptr ? *f : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const Value* value = Find(key);
  const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& store = Opened();
  // Deleting a key that is not there changes nothing, unless the saved values
  // are unknown yet and the file may hold it.
  if (store.values.erase(key) == 0 && (store.loaded || store.deleteAllPending)) return;
  store.dirty.insert(key);
}

void PlayerPrefs::DeleteAll() {
  Store& store = Opened();
  store.values.clear();
  store.dirty.clear();
  store.deleteAllPending = true;
}

namespace {

int saveGroups = 0;
bool saveWanted = false;

}  // namespace

PlayerPrefs::SaveGroup::SaveGroup() {
  ++saveGroups;
}

PlayerPrefs::SaveGroup::~SaveGroup() {
  if (--saveGroups > 0 || !saveWanted) return;
  saveWanted = false;
  Save();
}

bool PlayerPrefs::SaveGroup::Commit() {
  const int held = saveGroups;
  saveGroups = 0;
  saveWanted = false;
  Save();
  saveGroups = held;
  return !HasPendingChanges();
}

bool PlayerPrefs::HasPendingChanges() {
  const Store& store = Opened();
  return store.deleteAllPending || !store.dirty.empty();
}

void PlayerPrefs::Save() {
  if (saveGroups > 0) {
    saveWanted = true;
    return;
  }
  Store& store = Opened();
  if (!store.deleteAllPending && store.dirty.empty()) return;
  if (!store.ready()) Connect(store);
  if (!store.ready()) return;
  if (!Commit(store)) {
    std::string reason = store.db.lastError();
    if (store.db.inTransaction()) store.rollback.Run();
    Report(store,
           "saving to \"" + store.file + "\" failed (" + reason + "); the changes stay pending");
    return;
  }
  store.reported = false;
  store.dirty.clear();
  store.deleteAllPending = false;
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::Entries() {
  return ToEntries(Opened().values);
}

bool PlayerPrefs::ReadSaved(const std::string& folder, std::vector<Entry>& entries,
                            std::string& error) {
  entries.clear();
  std::string file = (fs::path(folder) / kFileName).string();
  std::error_code ec;
  const fs::file_type kind = fs::symlink_status(file, ec).type();
  // Nothing saved yet: an empty store, and nothing is made.
  if (kind == fs::file_type::not_found) return true;
  if (kind != fs::file_type::regular && kind != fs::file_type::symlink) {
    error = "the preference store \"" + file + "\" cannot be read (it is not a file)";
    return false;
  }
  ValueMap values;
  std::string reason;
  OpenResult result = ReadWithoutWriting(file, values, reason);
  if (result != OpenResult::Ok) {
    error = "the preference store \"" + file + "\" " +
            (result == OpenResult::Corrupt ? "is corrupt" : "cannot be read") + " (" + reason + ")";
    return false;
  }
  entries = ToEntries(values);
  return true;
}

void PlayerPrefs::Close() {
  TheStore().Reset();
}

}  // namespace engine
