// `dungeon play`: its arguments, script errors, and one pinned run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/DungeonProcess.h"

namespace {

using ::testing::HasSubstr;

// Writes to a fixed name in the system's temporary folder, replacing an earlier file of that name.
// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
// before a child process is given the path. Scripts in different tests need different names, or
// tests running side by side would overwrite each other's.
std::string WriteScript(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

TEST(PlayCommandTest, BadArgumentsAndScriptLinesAreUsageErrors) {
  const std::string bad = WriteScript("play_bad_line.txt", "0 attack\n# note\n0.5 fly\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--world", "1", "--level", "3"}, "world 1 level 3 has no fixed seed: give one with --seed"},
      {{"--world", "1", "--level", "99"}, "there is no level 99 in world 1"},
      {{"--world", "1", "--level", "1", "--variant", "mage"}, "'mage' is not warrior or female"},
      {{"--world", "1", "--level", "1", "--script", bad}, bad + ":3: unknown action 'fly'"},
      {{"--world", "1", "--level", "1", "--script", "/nonexistent/s.txt"},
       "/nonexistent/s.txt: cannot be opened"},
  };
  for (const auto& [args, reason] : cases) {
    std::vector<std::string> line = {"play"};
    line.insert(line.end(), args.begin(), args.end());
    const apptest::Outcome outcome = apptest::RunDungeon(line);
    EXPECT_EQ(outcome.status, 2) << reason;
    // The reason may stand anywhere in the error text, unlike in the map tests, which pin its
    // start.
    EXPECT_THAT(outcome.err, HasSubstr(reason));
    // The bad script's first line is valid, so an empty output shows that nothing is played before
    // the whole script has been accepted.
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(PlayCommandTest, TheVariantChoosesTheHero) {
  // The option's words differ from the names printed: female gives girl_warrior.
  for (const auto& [variant, hero] : std::vector<std::pair<std::string, std::string>>{
           {"warrior", "hero: warrior_opt\n"}, {"female", "hero: girl_warrior\n"}}) {
    // No script is given, so --seconds sets how long the run lasts.
    const apptest::Outcome outcome = apptest::RunDungeon(
        {"play", "--world", "1", "--level", "1", "--variant", variant, "--seconds", "1"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(hero));
  }
}

// The whole output of one seed and script, on a fresh player folder.
TEST(PlayCommandTest, OneSeedAndScriptGiveThePinnedOutput) {
  // Each line holds a time in seconds, an action and, for some actions, an argument; the first
  // line is a comment and leaves no trace in the output.
  const std::string script = WriteScript("play_pinned.txt",
                                         "# a tap, a key, a guard, a blow\n"
                                         "0.5 attack\n"
                                         "1.0 key L\n"
                                         "1.5 defend\n"
                                         "2.0 hit 10\n");
  const apptest::Outcome outcome = apptest::RunDungeon(
      {"play", "--world", "1", "--level", "2", "--seed", "36", "--script", script});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  // The output is compared whole, so number formats and the order of lines are pinned too. Status
  // lines come every half second, after the events of that moment, and the last one at 2.50
  // follows the final action by half a second. The attack at 0.50 shows as a change of state to
  // WALK and back to IDLE at 0.52. The hit of 10 meets Armor 2.00 and takes Hp from 100 to 92, a
  // loss of 8.
  EXPECT_EQ(outcome.out, R"(log: DEBUG EDITOR
level: world 1 level 2, seed 36
hero: warrior_opt
0.00 at (40.00, 2.00, 0.00) facing 270.00 Hp 100.00/100.00 Mana 50.00/50.00 Damage 10.00/1000.00 Armor 2.00/1000.00 SkillPower 0.00/1000.00 MovementSpeed 0.00/20.00
0.50 attack
0.50 state WALK
0.50 at (40.00, 2.00, 0.00) facing 270.00 Hp 100.00/100.00 Mana 50.00/50.00 Damage 10.00/1000.00 Armor 2.00/1000.00 SkillPower 0.00/1000.00 MovementSpeed 0.00/20.00
0.52 state IDLE
1.00 key L
1.00 at (40.00, 2.00, 0.00) facing 270.00 Hp 100.00/100.00 Mana 50.00/50.00 Damage 10.00/1000.00 Armor 2.00/1000.00 SkillPower 0.00/1000.00 MovementSpeed 0.00/20.00
1.50 defend
1.50 at (40.00, 1.98, 0.00) facing 270.00 Hp 100.00/100.00 Mana 50.00/50.00 Damage 10.00/1000.00 Armor 2.00/1000.00 SkillPower 0.00/1000.00 MovementSpeed 0.00/20.00
2.00 hit 10
2.00 hit taken: Hp 100.00 -> 92.00
2.00 at (40.00, 1.98, 0.00) facing 270.00 Hp 92.00/100.00 Mana 50.00/50.00 Damage 10.00/1000.00 Armor 2.00/1000.00 SkillPower 0.00/1000.00 MovementSpeed 0.00/20.00
2.50 at (40.00, 1.98, 0.00) facing 270.00 Hp 92.00/100.00 Mana 50.00/50.00 Damage 10.00/1000.00 Armor 2.00/1000.00 SkillPower 0.00/1000.00 MovementSpeed 0.00/20.00
)");
}

}  // namespace
