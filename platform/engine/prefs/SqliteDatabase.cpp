/*
 * Wraps an SQLite connection and its prepared statements. Result codes come back to the caller,
 * and the connection keeps the text of the last failure, which statements record through it as
 * well. A statement points at its database, so the database must outlive its use, and statements
 * are finalized before the connection closes.
 */
#include "platform/engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>

namespace engine {

SqliteDatabase::~SqliteDatabase() {
  Close();
}

namespace {

// A file name as an SQLite address: every byte but the unreserved ones and "/"
// is escaped, so that no "?" or "#" in a folder's name is taken as part of it.
std::string FileUri(const std::string& path, const char* query) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // High half first: a space, byte 0x20, becomes "%20".
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + query;
}

}  // namespace

int SqliteDatabase::Open(const std::string& path, Mode mode) {
  Close();
  lastError_.clear();
  int rc = SQLITE_OK;
  switch (mode) {
    case Mode::ReadWrite:
      rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Mode::ReadOnly:
      rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
      break;
    case Mode::Immutable:
      rc = sqlite3_open_v2(FileUri(path, "?immutable=1").c_str(), &db_,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed; it
    // is null only when SQLite had no memory for one.
    lastError_ = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return rc;
  }
  // Plain result codes only, so that every kind of damage arrives as SQLITE_CORRUPT, which callers
  // compare against.
  sqlite3_extended_result_codes(db_, 0);
  // Closing checkpoints only when the caller says the file is sound.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return rc;
}

void SqliteDatabase::Close(bool checkpoint) {
  if (db_ == nullptr) return;
  if (checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // With statements still unfinalized, SQLite puts off the real close until the last of them goes.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

int SqliteDatabase::Execute(const char* sql) {
  if (db_ == nullptr) return SQLITE_MISUSE;
  return Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

bool SqliteDatabase::inTransaction() const {
  // Autocommit is off from BEGIN until COMMIT or ROLLBACK, including a rollback SQLite makes by
  // itself after some errors.
  return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

int SqliteDatabase::Check(int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
    // Copied at once, because the next call on the connection may replace SQLite's own message.
    lastError_ = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  }
  return rc;
}

SqliteStatement::~SqliteStatement() {
  Finalize();
}

int SqliteStatement::Prepare(SqliteDatabase& db, std::string_view sql) {
  // Lets one object be prepared again, as when a second open follows a failed one.
  Finalize();
  db_ = &db;
  if (!db.isOpen()) return SQLITE_MISUSE;
  return db.Check(sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()),
                                     SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr));
}

void SqliteStatement::Finalize() {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

void SqliteStatement::BindInt64(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer need not last until the
// statement runs.
void SqliteStatement::BindText(int index, std::string_view value) {
  // Bound with its length: texts may hold any byte, NUL included.
  sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::Step() {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  return db_->Check(sqlite3_step(stmt_));
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // A reset alone keeps the old bindings; cleared parameters read as NULL.
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::Run() {
  int rc = Step();
  // Resetting ends the statement, leaving it ready for new bindings; the code returned is the
  // step's own.
  Reset();
  return rc;
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

int64_t SqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, since fetching may convert the value and change its byte
  // count. NULL reads as an empty string.
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  int size = sqlite3_column_bytes(stmt_, column);
  if (text == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

}  // namespace engine
