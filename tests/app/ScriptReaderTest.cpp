// The script reader shared by the headless commands: times, comments, keys,
// and the file:line of every refusal.

#include "app/ScriptReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Registers one action without arguments and one with exactly two numbers from -1 to 1, ends
// included. The "key" action is not added here, yet the scripts below can use it because the
// reader knows it by itself.
app::ScriptReader Reader() {
  app::ScriptReader reader;
  reader.Add("attack", app::ScriptReader::Count(0, 0));
  reader.Add("stick", app::ScriptReader::Numbers(2, -1.0, 1.0));
  return reader;
}

// Each call builds a new reader, and "s.txt" is only the name that messages and Where() show; no
// such file is opened.
std::vector<app::ScriptLine> Read(const std::string& text) {
  std::istringstream in(text);
  return Reader().Read(in, "s.txt");
}

TEST(ScriptReaderTest, ReadsTimesActionsAndArgumentsSkippingComments) {
  const std::vector<app::ScriptLine> lines = Read(
      "# a look round\n"
      "\n"
      "0 stick 0.5 -1   # forward left\n"
      "0 attack\n"
      "1.25 key L\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].line, 3);
  EXPECT_EQ(lines[0].action, "stick");
  EXPECT_EQ(lines[0].args, (std::vector<std::string>{"0.5", "-1"}));
  // Two actions may share a time. Only a time lower than the one before is refused, as the "2
  // attack, 1 attack" case below shows.
  EXPECT_EQ(lines[1].time, 0.0);
  EXPECT_EQ(lines[2].time, 1.25);
  EXPECT_EQ(lines[2].Where(), "s.txt:5");
  EXPECT_EQ(app::ScriptReader::KeyNamed(lines[2].args[0]), engine::KeyCode::L);
}

TEST(ScriptReaderTest, RefusesBadLinesNamingFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x attack\n", "s.txt:1: 'x' is not a time in seconds"},
      {"-1 attack\n", "s.txt:1: '-1' is not a time in seconds"},
      {"2 attack\n1 attack\n", "s.txt:2: time 1 is before the line above"},
      {"# only a note\n3\n", "s.txt:2: no action after the time"},
      {"0 jump\n", "s.txt:1: unknown action 'jump' (known: attack, key, stick)"},
      {"0 attack now\n", "s.txt:1: takes 0 argument(s)"},
      {"0 stick 2 0\n", "s.txt:1: '2' is not a number from -1 to 1"},
      {"0 stick 0\n", "s.txt:1: takes 2 number(s)"},
      {"0 key\n", "s.txt:1: key takes one key name"},
      {"0 key Banana\n", "s.txt:1: unknown key 'Banana'"},
  };
  for (const auto& [text, message] : cases) {
    try {
      Read(text);
      // Reached only when Read returns normally; without it a bad script that was accepted would
      // pass unnoticed.
      ADD_FAILURE() << "read: " << text;
    } catch (const app::ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), message) << text;
    }
  }
}

TEST(ScriptReaderTest, AMissingFileIsAnError) {
  // A file that cannot be opened gives the same exception type as a bad line, so callers need one
  // handler for both.
  EXPECT_THROW(Reader().ReadFile("/nonexistent/script.txt"), app::ScriptError);
}

TEST(ScriptReaderTest, KeyNamesGoBothWays) {
  for (const engine::KeyCode key :
       {engine::KeyCode::Escape, engine::KeyCode::Alpha3, engine::KeyCode::Mouse2}) {
    EXPECT_EQ(app::ScriptReader::KeyNamed(app::ScriptReader::KeyName(key)), key);
  }
  // Key names are case sensitive: "L" was read as a key above, "l" is not.
  EXPECT_EQ(app::ScriptReader::KeyNamed("l"), std::nullopt);
}

}  // namespace
