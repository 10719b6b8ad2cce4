#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A connection to one SQLite database file, for the engine's own use (the
// preference store). Calls return SQLite's result codes; lastError() keeps the
// message of the last failure even after the connection is gone.
class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  enum class Mode {
    // For reading and writing, created when missing.
    ReadWrite,
    // For reading only; a missing file is an error.
    ReadOnly,
    // For reading only, and the file is taken to be unchanging: no lock is
    // taken and no log or index file is opened or created beside it, so it
    // reads the main file alone.
    Immutable,
  };

  int Open(const std::string& path, Mode mode = Mode::ReadWrite);
  // With checkpoint false the write-ahead log is left as it is, so a file that
  // is about to be set aside is not written to while it closes.
  void Close(bool checkpoint = true);
  bool isOpen() const { return db_ != nullptr; }

  // Runs statements that return no rows the caller needs.
  int Execute(const char* sql);
  bool inTransaction() const;

  sqlite3* handle() const { return db_; }
  const std::string& lastError() const { return lastError_; }
  // Records the connection's message for rc (called by statements too).
  int Check(int rc);

 private:
  sqlite3* db_ = nullptr;
  std::string lastError_;
};

// A prepared statement, reset and cleared after each run.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  int Prepare(SqliteDatabase& db, std::string_view sql);
  void Finalize();

  void BindInt64(int index, int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);

  // SQLITE_ROW, SQLITE_DONE or an error (recorded on the database).
  int Step();
  // Ready to run again: bindings cleared.
  void Reset();
  // Runs a statement that returns no rows, then resets it.
  int Run();

  int ColumnType(int column) const;
  int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  SqliteDatabase* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
