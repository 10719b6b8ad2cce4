// `dungeon run`: its options, and a run from boot on a fresh player folder.

#include "app/RunCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/core/LinkGameComponents.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/app/DungeonProcess.h"

namespace {

using ::testing::HasSubstr;

// Words and digits both select a mode, and the names come back from GameModeName. The digits are
// the numbers of the modes, so "0" and "campaign" give the same GAME_MODE::DUNGEON.
TEST(RunOptionsTest, ModesByWordAndNumber) {
  const std::vector<std::pair<std::string, GAME_MODE>> modes = {
      {"campaign", GAME_MODE::DUNGEON},        {"0", GAME_MODE::DUNGEON},
      {"survival", GAME_MODE::SURVIVAL},       {"tournament", GAME_MODE::TOURNAMENT},
      {"multiplayer", GAME_MODE::MULTIPLAYER}, {"5", GAME_MODE::ARCADE}};
  for (const auto& [word, mode] : modes) {
    EXPECT_EQ(app::ParseGameMode(word), mode) << word;
    // One-character entries are digits and have no way back: GameModeName(GAME_MODE::DUNGEON)
    // gives "campaign", not "0".
    if (word.size() > 1) {
      EXPECT_EQ(app::GameModeName(mode), word);
    }
  }
  // The refused values lie just outside the accepted ones: 6 follows the highest number in the
  // table, and "Campaign" differs from a valid word only in case.
  EXPECT_EQ(app::ParseGameMode("6"), std::nullopt);
  EXPECT_EQ(app::ParseGameMode("Campaign"), std::nullopt);
}

TEST(RunOptionsTest, ABadOptionIsNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  // The frame count has to be present, numeric, not negative and small enough: 99999999999 does
  // not fit in 32 bits. Each refusal must put the option's own name on the error stream, so that a
  // user can tell which argument was wrong.
  for (const Case& c :
       {Case{{"--frames", "x"}, "--frames"}, Case{{"--frames", "-1"}, "--frames"},
        Case{{"--frames", "99999999999"}, "--frames"}, Case{{"--frames"}, "--frames"},
        Case{{"--mode", "6"}, "--mode"}, Case{{"--mode", "Campaign"}, "--mode"},
        Case{{"--mode"}, "--mode"}, Case{{"--fast"}, "--fast"}}) {
    std::vector<std::string> args{"run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const apptest::Outcome outcome = apptest::RunDungeon(args);
    EXPECT_EQ(outcome.status, 2) << c.named;
    EXPECT_THAT(outcome.err, HasSubstr(c.named));
  }
}

// Runs the game inside the test process on a player folder of its own. The engine keeps
// process-wide state, so it is reset both before a test and after it.
class RunGameTest : public ::testing::Test {
 protected:
  RunGameTest() {
    LinkGameComponents();
    // mkdtemp overwrites the six X characters in place, so folder_ holds the template first and
    // the real path afterwards.
    folder_ = (std::filesystem::temp_directory_path() / "dungeon-run-XXXXXX").string();
    if (mkdtemp(folder_.data()) == nullptr) throw std::runtime_error("no temporary folder");
    engine::Statics::ResetAll();
    engine::Application::set_persistentDataPath(folder_);
  }
  ~RunGameTest() override {
    engine::Statics::ResetAll();
    engine::Debug::StopCapture();
    engine::Debug::SetEcho(true);
    // The error_code overload reports a failed removal instead of throwing filesystem_error, which
    // would end the process if it left this destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The run's output, and its exit code in `code`.
  std::string Run(const app::RunOptions& options, int& code) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    code = app::RunGame(options, out);
    // The stream must be closed before text and size are read, because open_memstream only brings
    // them up to date on a flush or close. The buffer then belongs to the caller, hence the free
    // after the copy.
    std::fclose(out);
    std::string output(text, size);
    std::free(text);
    return output;
  }

  std::string folder_;
};

TEST_F(RunGameTest, AFreshFolderGoesStraightIntoTheFirstLevel) {
  int code = -1;
  const std::string output = Run({180, std::nullopt, false}, code);
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, HasSubstr("frame 0: scene \"boot\" loaded\n"));
  EXPECT_THAT(output, HasSubstr("scene \"dungeon 1\" loaded\n"));
  // The expected text is one substring, so these summary lines must follow each other directly and
  // in this order.
  EXPECT_THAT(output, HasSubstr("frames: 180\nscene: dungeon 1\nmode: campaign\npaused: false\n"
                                "time scale: 1\nlevel: world 1 level 1\n"));
  EXPECT_THAT(output, HasSubstr("pools: enemies 12 in 3 groups, boss none, projectiles 4, "
                                "chests 9 + boss chest ready, on screen 0 of 12\n"));
  // The first launch pressed the store's Next button.
  EXPECT_THAT(output, HasSubstr("store: closed\n"));
}

TEST_F(RunGameTest, AModeGoesThroughTheTitleSceneAfterTheFirstGame) {
  {
    engine::Runtime runtime;
    // The key is saved and the store closed before RunGame starts, so the run finds a player who
    // has already had a first game and goes to the title scene instead of straight into a level.
    engine::PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
  }
  int code = -1;
  std::string output = Run({120, GAME_MODE::MULTIPLAYER, false}, code);
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, HasSubstr("scene \"menu_new\" loaded\n"));
  EXPECT_THAT(output, HasSubstr("scene \"multiplayer\" loaded\n"));
  EXPECT_THAT(output, HasSubstr("mode: multiplayer\n"));
  engine::Statics::ResetAll();
  // The folder is kept between the runs, so the saved key still applies. Survival ends in the same
  // "dungeon 1" scene as a campaign, and only the mode line tells them apart.
  output = Run({120, GAME_MODE::SURVIVAL, false}, code);
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, HasSubstr("scene \"menu_new\" loaded\n"));
  EXPECT_THAT(output, HasSubstr("scene: dungeon 1\nmode: survival\n"));
  // Without a mode the title scene stays.
  engine::Statics::ResetAll();
  output = Run({60, std::nullopt, false}, code);
  EXPECT_THAT(output, HasSubstr("scene: menu_new\n"));
}

}  // namespace
