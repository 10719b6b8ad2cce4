#include "platform/engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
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

struct Store {
  bool opened = false;
  std::string file;
  SqliteDatabase db;
  SqliteStatement begin;
  SqliteStatement commit;
  SqliteStatement rollback;
  SqliteStatement upsert;
  SqliteStatement erase;
  SqliteStatement eraseAll;

  // What reads see: the saved values with the pending changes applied.
  std::unordered_map<std::string, Value> values;
  // Keys changed since the last Save(); a dirty key missing from values is a
  // pending delete.
  std::unordered_set<std::string> dirty;
  bool deleteAllPending = false;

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

enum class OpenResult { Ok = 0, Busy = 1, Bad = 2 };

OpenResult Classify(int rc) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return OpenResult::Ok;
  // Another process holds the file: it is not bad, and must not be set aside.
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return OpenResult::Busy;
  return OpenResult::Bad;
}

void LoadRow(const SqliteStatement& row, Store& store) {
  std::string key = row.ColumnText(0);
  switch (row.ColumnInt64(1)) {
    case static_cast<int64_t>(PlayerPrefs::Type::Int):
      // Written as 32 bits; a wider number can only come from outside, and wraps.
      store.values[std::move(key)] = static_cast<int32_t>(row.ColumnInt64(2));
      return;
    case static_cast<int64_t>(PlayerPrefs::Type::Float):
      // SQLite keeps a NaN as NULL.
      store.values[std::move(key)] = row.ColumnType(2) == SQLITE_NULL
                                         ? std::numeric_limits<float>::quiet_NaN()
                                         : static_cast<float>(row.ColumnDouble(2));
      return;
    case static_cast<int64_t>(PlayerPrefs::Type::String):
      store.values[std::move(key)] = row.ColumnText(2);
      return;
    default:
      // A type this store never writes: not one of ours, left alone.
      return;
  }
}

// Reads the whole store before writing anything to the file, so that a bad
// file is set aside exactly as it was found.
OpenResult TryOpen(Store& store) {
  store.values.clear();
  SqliteDatabase& db = store.db;
  OpenResult result = Classify(db.Open(store.file));
  if (result != OpenResult::Ok) return result;

  {
    SqliteStatement exists;
    int rc =
        exists.Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (rc == SQLITE_OK) rc = exists.Step();
    if (Classify(rc) != OpenResult::Ok) return Classify(rc);
    if (rc == SQLITE_ROW) {
      SqliteStatement rows;
      rc = rows.Prepare(db, "SELECT key, type, value FROM prefs");
      if (rc == SQLITE_OK) {
        while ((rc = rows.Step()) == SQLITE_ROW) LoadRow(rows, store);
      }
      if (Classify(rc) != OpenResult::Ok) return Classify(rc);
    }
  }

  const char* setup[] = {
      "PRAGMA journal_mode = WAL",
      "PRAGMA synchronous = NORMAL",
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
      "value) WITHOUT ROWID",
  };
  for (const char* sql : setup) {
    result = Classify(db.Execute(sql));
    if (result != OpenResult::Ok) return result;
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
    result = Classify(statement->Prepare(db, sql));
    if (result != OpenResult::Ok) return result;
  }
  return OpenResult::Ok;
}

void CloseUnsound(Store& store) {
  store.FinalizeStatements();
  store.db.Close(/*checkpoint=*/false);
  store.values.clear();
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
    for (const char* suffix : companions) {
      std::error_code ec;
      if (fs::symlink_status(aside + suffix, ec).type() != fs::file_type::not_found) taken = true;
    }
    if (!taken) break;
  }
  for (const char* suffix : companions) {
    std::error_code ec;
    if (fs::symlink_status(file + suffix, ec).type() == fs::file_type::not_found) continue;
    fs::rename(file + suffix, aside + suffix, ec);
    if (ec) {
      error = "cannot rename \"" + file + suffix + "\": " + ec.message();
      return std::string();
    }
  }
  return aside;
}

void Open(Store& store) {
  store.opened = true;
  const std::string& folder = Application::persistentDataPath();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: cannot create the folder \"" + folder + "\" (" + ec.message() +
                    "); preferences are kept in memory for this run");
    return;
  }
  store.file = (fs::path(folder) / kFileName).string();

  OpenResult result = TryOpen(store);
  if (result == OpenResult::Ok) return;
  std::string reason = store.db.lastError();
  CloseUnsound(store);
  if (result == OpenResult::Busy) {
    Debug::LogError("PlayerPrefs: the preference store \"" + store.file + "\" cannot be opened (" +
                    reason + "); preferences are kept in memory for this run");
    return;
  }

  std::string moveError;
  std::string aside = MoveAside(store.file, moveError);
  if (aside.empty()) {
    Debug::LogError("PlayerPrefs: the preference store \"" + store.file +
                    "\" cannot be opened or is corrupt (" + reason +
                    ") and could not be moved aside (" + moveError +
                    "); preferences are kept in memory for this run");
    return;
  }
  Debug::LogError("PlayerPrefs: the preference store \"" + store.file +
                  "\" cannot be opened or is corrupt (" + reason + "); it was moved to \"" + aside +
                  "\" and a fresh store was started");
  if (TryOpen(store) != OpenResult::Ok) {
    std::string again = store.db.lastError();
    CloseUnsound(store);
    Debug::LogError("PlayerPrefs: cannot start a fresh preference store \"" + store.file + "\" (" +
                    again + "); preferences are kept in memory for this run");
  }
}

Store& Opened() {
  Store& store = TheStore();
  if (!store.opened) Open(store);
  return store;
}

const Value* Find(const std::string& key) {
  Store& store = Opened();
  auto it = store.values.find(key);
  return it != store.values.end() ? &it->second : nullptr;
}

void Set(const std::string& key, Value value) {
  Store& store = Opened();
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
  store.values.erase(key);
  store.dirty.insert(key);
}

void PlayerPrefs::DeleteAll() {
  Store& store = Opened();
  store.values.clear();
  store.dirty.clear();
  store.deleteAllPending = true;
}

void PlayerPrefs::Save() {
  Store& store = Opened();
  if (!store.deleteAllPending && store.dirty.empty()) return;
  if (store.db.isOpen()) {
    if (!Commit(store)) {
      std::string reason = store.db.lastError();
      if (store.db.inTransaction()) store.rollback.Run();
      Debug::LogError("PlayerPrefs: saving to \"" + store.file + "\" failed (" + reason +
                      "); the changes stay pending");
      return;
    }
  }
  // Kept in memory only when the store could not be opened (reported then).
  store.dirty.clear();
  store.deleteAllPending = false;
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::Entries() {
  Store& store = Opened();
  std::vector<Entry> entries;
  entries.reserve(store.values.size());
  for (const auto& [key, value] : store.values) {
    entries.push_back({key, static_cast<Type>(value.index()), ValueText(value)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return entries;
}

void PlayerPrefs::Close() {
  TheStore().Reset();
}

}  // namespace engine
