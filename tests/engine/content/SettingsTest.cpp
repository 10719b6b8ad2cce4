/*
 * Checks how Settings::GetString picks a value: a non-empty environment variable first, then
 * settings.json in the data folder, then the caller's default. File and environment are read once
 * and kept until Statics::ResetAll, so a test sets both up before its first look-up. The faulty
 * files lead to a single logged error, which the tests read from the captured log. Such an error
 * may name the file, the key and the place, but never the contents, since settings can hold
 * secrets.
 */
#include "platform/engine/content/Settings.h"

#include "platform/engine/content/ContentFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own data folder, so the settings file is the test's own.
class SettingsTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run in parallel out of each other's folders, and
  // remove_all clears what an aborted run left behind. The statics are reset after the data path
  // changes, so that the next look-up reads the new folder instead of cached values.
  void SetUp() override {
    savedDataPath_ = engine::Application::dataPath();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("dungeon_settings_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::Application::set_dataPath(folder_.string());
    engine::Statics::ResetAll();
    engine::Debug::SetEcho(false);
    engine::Debug::StartCapture();
  }

  // Environment variables belong to the whole process, so a variable that a test sets has to be
  // listed in kVariables or it leaks into later tests. The reset drops the settings cached from
  // this test's folder.
  void TearDown() override {
    engine::Debug::StopCapture();
    engine::Debug::ClearCaptured();
    engine::Debug::SetEcho(true);
    for (const char* name : kVariables) ::unsetenv(name);
    engine::Application::set_dataPath(savedDataPath_);
    engine::Statics::ResetAll();
    fs::remove_all(folder_);
  }

  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before the next look-up.
  void WriteSettings(const std::string& text) {
    std::ofstream(folder_ / "settings.json", std::ios::binary) << text;
  }

  std::string SettingsPath() const { return folder_.string() + "/settings.json"; }

  // Returns the text of the single captured message. It uses EXPECT because ASSERT cannot be used
  // in a function that returns a value, and so it has to guard against an empty log itself before
  // taking the first entry.
  static std::string OnlyError() {
    const auto& captured = engine::Debug::Captured();
    EXPECT_EQ(captured.size(), 1u);
    if (captured.empty()) return {};
    EXPECT_EQ(captured[0].level, engine::LogLevel::Error);
    return captured[0].text;
  }

  static constexpr const char* kVariables[] = {"DUNGEON_SETTING_API_KEY",
                                               "DUNGEON_SETTING_ONLY_IN_ENVIRONMENT"};

 private:
  std::string savedDataPath_;
  fs::path folder_;
};

TEST_F(SettingsTest, ReadsTextsFromTheFileAndFallsBackToTheDefault) {
  WriteSettings(R"({"api_key": "file-key", "empty": ""})");

  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "file-key");
  // An empty text in the file is a value and wins over the default, unlike an empty environment
  // variable.
  EXPECT_EQ(engine::Settings::GetString("empty", "default"), "");
  EXPECT_EQ(engine::Settings::GetString("missing", "default"), "default");
  // Keys are matched exactly.
  EXPECT_EQ(engine::Settings::GetString("API_KEY", "default"), "default");
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(SettingsTest, EnvironmentOverridesTheFileByTheUpperCasedKey) {
  WriteSettings(R"({"api_key": "file-key"})");
  ::setenv("DUNGEON_SETTING_API_KEY", "env-key", 1);
  ::setenv("DUNGEON_SETTING_ONLY_IN_ENVIRONMENT", "env-only", 1);

  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "env-key");
  EXPECT_EQ(engine::Settings::GetString("only_in_environment", "default"), "env-only");
}

TEST_F(SettingsTest, AnEmptyVariableCountsAsUnset) {
  WriteSettings(R"({"api_key": "file-key"})");
  ::setenv("DUNGEON_SETTING_API_KEY", "", 1);

  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "file-key");
}

TEST_F(SettingsTest, FileAndEnvironmentAreReadOnceUntilAReset) {
  WriteSettings(R"({"api_key": "first"})");
  EXPECT_EQ(engine::Settings::GetString("api_key", ""), "first");

  WriteSettings(R"({"api_key": "second"})");
  ::setenv("DUNGEON_SETTING_ONLY_IN_ENVIRONMENT", "late", 1);
  EXPECT_EQ(engine::Settings::GetString("api_key", ""), "first");
  // The first look-up fixed the environment as well as the file: a variable set afterwards stays
  // unseen, even for a key not asked for before.
  EXPECT_EQ(engine::Settings::GetString("only_in_environment", "default"), "default");

  engine::Statics::ResetAll();
  EXPECT_EQ(engine::Settings::GetString("api_key", ""), "second");
  EXPECT_EQ(engine::Settings::GetString("only_in_environment", "default"), "late");
}

TEST_F(SettingsTest, ABadFileIsReportedByNameAndPlaceWithoutItsContents) {
  // The fault is the unquoted word on line 3, column 14.
  WriteSettings("{\n  \"good\": \"kept-secret\",\n  \"api_key\": s3cr3t\n}\n");
  ::setenv("DUNGEON_SETTING_API_KEY", "env-key", 1);

  // One fault discards the whole file, including the valid entry before it. The environment still
  // answers for api_key.
  EXPECT_EQ(engine::Settings::GetString("good", "default"), "default");
  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "env-key");

  const std::string error = OnlyError();
  EXPECT_NE(error.find(SettingsPath()), std::string::npos) << error;
  EXPECT_NE(error.find("line 3, column 14"), std::string::npos) << error;
  // A parser's own message may quote the text it stopped at, so neither the faulty word nor the
  // sound value may appear.
  EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
  EXPECT_EQ(error.find("kept-secret"), std::string::npos) << error;
}

TEST_F(SettingsTest, AnUnfinishedFileIsReportedAtItsEnd) {
  WriteSettings("{\"api_key\": \"abc");

  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
  const std::string error = OnlyError();
  EXPECT_NE(error.find("line 1, column"), std::string::npos) << error;
  EXPECT_EQ(error.find("abc"), std::string::npos) << error;
}

TEST_F(SettingsTest, AMissingFileIsReportedAndEverySettingTakesItsDefault) {
  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
  EXPECT_NE(OnlyError().find(SettingsPath()), std::string::npos);
}

TEST_F(SettingsTest, AFileThatIsNoObjectIsReported) {
  WriteSettings(R"(["api_key", "value"])");

  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
  EXPECT_NE(OnlyError().find(SettingsPath()), std::string::npos);
}

TEST_F(SettingsTest, AValueThatIsNoTextIsReportedByKeyAndTakesTheDefault) {
  WriteSettings(R"({"api_key": 123456, "other": "kept"})");

  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
  // Here the file itself is sound, so only the key with the wrong kind of value falls back, and
  // other entries keep their values.
  EXPECT_EQ(engine::Settings::GetString("other", "default"), "kept");
  const std::string error = OnlyError();
  EXPECT_NE(error.find("\"api_key\""), std::string::npos) << error;
  EXPECT_EQ(error.find("123456"), std::string::npos) << error;
}

// Numbers beyond a double, nesting without end and files of any size are
// faults of the file like any other: reported by place, read once, and the
// process goes on.
TEST_F(SettingsTest, ADocumentBeyondTheReadersLimitsIsReportedByPlace) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"{\"api_key\": \"kept-secret\",\n \"n\": 1e400}",
       "is not readable: a number beyond the range of a double (line 2, column 7)"},
      {"{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "is not readable: lists and objects nest deeper than 256 levels (line 1, column 262)"},
  };
  for (const Case& c : cases) {
    // Without a reset the second case would be answered from the first file's cached result, and
    // without clearing the log OnlyError would count old messages.
    engine::Statics::ResetAll();
    engine::Debug::ClearCaptured();
    WriteSettings(c.text);
    EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
    EXPECT_EQ(OnlyError(), "Settings: \"" + SettingsPath() + "\" " + c.error +
                               "; every setting takes its default");
    // Read once: later look-ups answer without reading or reporting again.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
    EXPECT_TRUE(engine::Debug::Captured().empty());
  }
  engine::Statics::ResetAll();
  engine::Debug::ClearCaptured();
  WriteSettings("");
  // Growing an existing file this way fills it with zero bytes, which is why an empty one is
  // written first. One byte above kMaxBytes is the smallest size refused, and the error speaks of
  // the size rather than of bad JSON.
  fs::resize_file(SettingsPath(), engine::ContentFile::kMaxBytes + 1);
  EXPECT_EQ(engine::Settings::GetString("api_key", "default"), "default");
  EXPECT_EQ(OnlyError(), "Settings: \"" + SettingsPath() +
                             "\" is larger than 16 MiB; every setting takes its default");
}

}  // namespace
