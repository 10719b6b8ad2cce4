#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace prefs_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Each test gets its own empty data folder and a closed store, so it starts from
// nothing saved; the log is captured and kept off the console.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousPath_ = engine::Application::persistentDataPath();
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::PlayerPrefs::Close();
    engine::Application::set_persistentDataPath(folder_);
    engine::Debug::SetEcho(false);
    engine::Debug::StartCapture();
  }

  void TearDown() override {
    engine::PlayerPrefs::Close();
    engine::Debug::StopCapture();
    engine::Debug::SetEcho(true);
    engine::Application::set_persistentDataPath(previousPath_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // A simulated restart: the next use sees what was saved and nothing else.
  static void Restart() { engine::PlayerPrefs::Close(); }

  std::string file() const { return folder_ + "/prefs.sqlite"; }

  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : engine::Debug::Captured()) {
      if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
    }
    return errors;
  }

  std::string folder_;

 private:
  std::string previousPath_;
};

// A second connection to the store's file, as another process would have.
class RawConnection {
 public:
  explicit RawConnection(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  }
  ~RawConnection() { sqlite3_close_v2(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  int Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  // The first column of the first row, as text; empty when there is none.
  std::string Query(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return result;
  }

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace prefs_test
