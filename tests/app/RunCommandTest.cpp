// `dungeon run` and the main job: a run from boot on a fresh player folder,
// the modes through the title scene, and bad options.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/app/DungeonProcess.h"
#include "tests/support/TempFolder.h"

namespace apptest {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(RunCommandTest, AFreshFolderGoesStraightIntoTheFirstLevel) {
  const Outcome run = RunDungeon({"run", "--frames", "180"});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_THAT(run.out, StartsWith("frame 0: scene \"boot\" loaded\n"));
  EXPECT_THAT(run.out, HasSubstr("scene \"dungeon 1\" loaded\n"));
  EXPECT_THAT(run.out, HasSubstr("info: DEBUG EDITOR (_Main Camera)\n"));
  // The first launch presses the store's Next button: playing, the store closed.
  EXPECT_THAT(run.out, EndsWith("frames: 180\nscene: dungeon 1\nmode: campaign\npaused: false\n"
                                "time scale: 1\nlevel: world 1 level 1\n"
                                "pools: enemies 12 in 3 groups, boss none, projectiles 4, "
                                "chests 9 + boss chest ready, on screen 0 of 12\n"
                                "store: closed\n"));
}

TEST(RunCommandTest, AModeGoesThroughTheTitleSceneOnceTheFirstGameWasWon) {
  const std::string folder = testing_support::MakeTempFolder("dungeon-run");
  {
    engine::Runtime runtime;
    engine::Application::set_persistentDataPath(folder);
    engine::PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
  }
  struct Case {
    std::vector<std::string> mode;
    const char* ends;
  };
  for (const Case& c :
       {Case{{"--mode", "multiplayer"}, "scene: multiplayer\nmode: multiplayer\n"},
        Case{{"--mode", "1"}, "scene: dungeon 1\nmode: survival\n"},
        Case{{"--mode", "cash-tournament"}, "scene: dungeon 1\nmode: cash-tournament\n"},
        Case{{}, "scene: menu_new\nmode: campaign\n"}}) {
    std::vector<std::string> args = {"--data-dir", folder, "run", "--frames", "120"};
    args.insert(args.end(), c.mode.begin(), c.mode.end());
    const Outcome run = RunDungeon(args);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("scene \"menu_new\" loaded\n"));
    EXPECT_THAT(run.out, HasSubstr(c.ends));
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

TEST(RunCommandTest, ABadFrameCountOrModeIsNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  for (const Case& c :
       {Case{{"run", "--frames", "x"}, "--frames"}, Case{{"run", "--frames", "-1"}, "--frames"},
        Case{{"run", "--frames", "99999999999"}, "--frames"}, Case{{"run", "--frames"}, "--frames"},
        Case{{"run", "--mode", "6"}, "--mode"}, Case{{"run", "--mode", "chess"}, "--mode"}}) {
    const Outcome run = RunDungeon(c.args);
    EXPECT_EQ(run.status, 2) << c.args.back();
    EXPECT_THAT(run.err, StartsWith("dungeon run: "));
    EXPECT_THAT(run.err, HasSubstr(c.named));
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace apptest
