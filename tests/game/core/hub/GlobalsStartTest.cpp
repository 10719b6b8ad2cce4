// The game-scene hub's creation and start in each mode, on the installed
// game scene: the messages it sends, the panels it shows, the time scale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/hero/SmoothFollow.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/core/hub/HubFixture.h"
#include "utility/DebugU.h"

namespace hub_test {
namespace {

using Entries = std::vector<std::string>;

// Compared as a whole list, so the order matters as well as the content: the world data is asked
// for first, then initialisation, then the enemy prefabs.
const Entries kCampaignStart = {"Dungeon: LoadWorldsXML", "Dungeon: Initialize",
                                "Dungeon: SetEnemiesPrefabs2"};
// What the store's Next button sets going on a first launch.
// (The hub answers before the note on its object is made.)
const Entries kNextPressed = {"ItemSlots: ShowSlots 1", "Tutorial: ShowTutorial 1",
                              "_Main Camera: ResumeGame"};

// Takes the first list by value, so appending to it leaves the shared constants such as
// kCampaignStart unchanged.
Entries Join(Entries a, const Entries& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One launch and what it must lead to. The first two fields are set before the scene loads; the
// rest are expectations.
struct StartCase {
  GAME_MODE mode;
  bool firstGame;
  Entries atStart;  // in the first frame
  bool worldMap;
  float timeScale;  // after the start frame
  // The quit button is expected in the opposite state, so one flag covers both buttons of the
  // pause menu.
  bool mainMenuButton;
};

class GlobalsStartTest : public HubFixture, public ::testing::WithParamInterface<StartCase> {
 protected:
  // The order matters. The mode and the preference are set before the load, because creation hooks
  // run during it. The journals go on after it, when the objects exist, but before the first
  // frame, whose start hooks send the messages under test.
  void Start(const StartCase& c) {
    Globals::gameMode = c.mode;
    // A first launch is told by the key being absent, so that case writes nothing.
    if (!c.firstGame) engine::PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
    LoadGameScene();
    for (const char* name : {"Dungeon", "Survival", "Tournament", "_Main Camera",
                             "UI Root (2D)/ItemSlots", "UI Root (2D)/Tutorial"}) {
      Watch(name);
    }
    StepFrames(1);
  }
};

// Start runs one frame, and the checks down to the early return describe the state after it. First
// launches go on for a second frame. TakeEntries empties the journal, so the second list holds
// just what that frame added.
TEST_P(GlobalsStartTest, SendsItsMessagesAndSetsItsPanels) {
  const StartCase& c = GetParam();
  Start(c);
  // The slot row hides itself through the hub when it starts.
  EXPECT_EQ(TakeEntries(), Join(c.atStart, {"ItemSlots: ShowSlots 0"}));
  EXPECT_EQ(Object("UI Root (2D)/01PanelWorlds").activeSelf(), c.worldMap);
  EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
  EXPECT_EQ(Object("UI Root (2D)/PauseMenu/Grid/MainMenuButton").activeSelf(), c.mainMenuButton);
  // Exactly one of the two buttons shows: in the tournament modes and multiplayer it is this one,
  // elsewhere the main menu button.
  EXPECT_EQ(Object("UI Root (2D)/PauseMenu/Grid/QuitButton").activeSelf(), !c.mainMenuButton);
  EXPECT_FALSE(Object("UI Root (2D)/TournamentStore").activeSelf());
  const bool arcade = c.mode == GAME_MODE::ARCADE;
  EXPECT_EQ(Object("UI Root (2D)/StatUpgrade").activeSelf(), arcade);
  EXPECT_EQ(Object("UI Root (2D)/ItemForge").activeSelf(), arcade);
  EXPECT_FALSE(Globals::paused);
  EXPECT_EQ(Globals::arrows.size(), 4u);
  // The world map empties the level's pools, chests included.
  const bool chests = c.mode != GAME_MODE::DUNGEON || c.firstGame;
  // The vector keeps its nine slots in both cases; what changes is whether a slot still refers to
  // a live object. Code that walks it must therefore test the slot and not rely on the size.
  EXPECT_EQ(Globals::chests.size(), 9u);
  // A returning DUNGEON start is the one case expected without chests. Returning MULTIPLAYER and
  // ARCADE starts show the worlds panel too, yet keep theirs, so the panel alone does not tell
  // whether the pools are filled.
  EXPECT_EQ(static_cast<bool>(Globals::chests.front()), chests);
  EXPECT_EQ(static_cast<bool>(Globals::bossChest), chests);
  EXPECT_EQ(Globals::enemies.size(), 12u);
  // Returning players get no fake loading step, so their case ends with the first frame.
  if (!c.firstGame) return;
  // The fake loading presses the store's Next button after one physics step:
  // the first frame had none, the second has one.
  EXPECT_TRUE(Object("UI Root (2D)/FakeLoading").activeSelf());
  // Together with the frame in Start this makes two, enough for the one physics step the fake
  // loading waits for.
  StepFrames(1);
  EXPECT_EQ(TakeEntries(), kNextPressed);
  EXPECT_FALSE(Object("UI Root (2D)/FakeLoading").activeSelf());
  EXPECT_FALSE(Object("UI Root (2D)/Store").activeSelf());
  EXPECT_FALSE(Object("UI Root (2D)/01PanelWorlds").activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // A first launch hides the store button until the tutorial is well on.
  EXPECT_FALSE(Object("UI Root (2D)/StoreButton").activeSelf());
  // The streamed front() is evaluated just when the check fails, which is when the list has an
  // element, so an empty list is never read.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

const Entries kToWorldMap = {"ItemSlots: ShowSlots 0"};

// Six modes, each with and without an earlier game. The returning DUNGEON row is the one with time
// stopped: it opens the world map at scale 0, while MULTIPLAYER and ARCADE open the panel with
// time running. Its journal has ItemSlots: ShowSlots 0 twice, once from kToWorldMap and once from
// the slot row's own start.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, GlobalsStartTest,
    ::testing::Values(
        StartCase{GAME_MODE::DUNGEON, false, Join(kCampaignStart, kToWorldMap), true, 0.0f, true},
        StartCase{GAME_MODE::DUNGEON, true, kCampaignStart, false, 1.0f, true},
        StartCase{GAME_MODE::SURVIVAL, false, {"Survival: PrepareSurvival"}, false, 1.0f, true},
        StartCase{GAME_MODE::SURVIVAL, true, {"Survival: PrepareSurvival"}, false, 1.0f, true},
        StartCase{GAME_MODE::TOURNAMENT, false, {"Tournament: Init"}, false, 1.0f, false},
        StartCase{GAME_MODE::TOURNAMENT, true, {"Tournament: Init"}, false, 1.0f, false},
        StartCase{GAME_MODE::CASH_TOURNAMENT, false, {"Tournament: Init"}, false, 1.0f, false},
        StartCase{GAME_MODE::CASH_TOURNAMENT, true, {"Tournament: Init"}, false, 1.0f, false},
        StartCase{GAME_MODE::MULTIPLAYER, false, {}, true, 1.0f, false},
        StartCase{GAME_MODE::MULTIPLAYER, true, {}, false, 1.0f, false},
        StartCase{GAME_MODE::ARCADE, false, {}, true, 1.0f, true},
        StartCase{GAME_MODE::ARCADE, true, {}, false, 1.0f, true}));

class GlobalsCreationTest : public HubFixture {};

// Runs the load three times in one test, so statics and preferences are wiped before each round;
// otherwise the hub or the saved choice of the round before would leak into the next.
TEST_F(GlobalsCreationTest, KeepsTheHeroTheTitleMenuChose) {
  struct Case {
    int32_t character;  // -1: absent
    const char* kept;
  };
  // An absent choice and 1 both give warrior_opt; 2 gives girl_warrior.
  for (const Case& c : {Case{-1, "warrior_opt"}, Case{1, "warrior_opt"}, Case{2, "girl_warrior"}}) {
    SCOPED_TRACE(c.character);
    engine::Statics::ResetAll();
    engine::PlayerPrefs::DeleteAll();
    if (c.character >= 0) engine::PlayerPrefs::SetInt("character", c.character);
    LoadGameScene();
    StepFrames(1);
    ASSERT_TRUE(Globals::thePlayer);
    EXPECT_EQ(Globals::thePlayer->name(), c.kept);
    // A tag search must find a single hero, so the one that was not chosen may not linger as a
    // second Player.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    ASSERT_TRUE(Globals::arrowTarget);
    // Both heroes carry an object tagged ArrowTarget, so the hub must hold the one under the hero
    // it kept.
    EXPECT_EQ(Globals::arrowTarget->transform()->parent()->gameObject(), Globals::thePlayer.get());
    if (c.character < 0) {
      // Falling back to the default hero must not write that default into the preferences.
      EXPECT_FALSE(engine::PlayerPrefs::HasKey("character"));
    }
  }
}

TEST_F(GlobalsCreationTest, NarrowScreensMoveTheCameraBack) {
  for (float aspect : {1.33f, 1.4f, 1.78f}) {
    SCOPED_TRACE(aspect);
    engine::Statics::ResetAll();
    LoadGameScene();
    // Set between the load and the first frame, so the new aspect is in place when the start hooks
    // run.
    hub().GetComponent<engine::Camera>()->set_aspect(aspect);
    StepFrames(1);
    const float extra = aspect <= 1.4f ? 5.0f : 0.0f;
    EXPECT_EQ(SmoothFollow::m_instance->m_distance, 10.0f + extra);
    EXPECT_EQ(SmoothFollow::m_instance->m_height, 5.0f + extra);
  }
}

TEST_F(GlobalsCreationTest, ReadsTheSavedCounters) {
  engine::PlayerPrefs::SetInt("Current Achievement", 2);
  engine::PlayerPrefs::SetInt("score", 340);
  engine::PlayerPrefs::SetInt("Weapon2", 1);
  LoadGameScene();
  StepFrames(1);
  // The value is derived from the saved achievement number, here 2, and is not stored under a key
  // of its own.
  EXPECT_EQ(Globals::currentAchievementScore, 60);
  EXPECT_EQ(Globals::score, 340);
  EXPECT_EQ(Globals::level, 1);
  // The number in the key is the index from zero: Weapon2 unlocks the third entry, and keys that
  // were never saved read as locked.
  EXPECT_EQ(Globals::weaponsUnlocked, (std::vector<bool>{false, false, true, false}));
  engine::Runtime::Current().SendApplicationQuit();
  // The default of -1 separates a key that was never written from a saved 0, which is the value
  // the share key is expected to hold after quitting.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("gold", -1), Profile::gold());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Globals::SOCIAL_SHARE_KEY, -1), 0);
}

class GlobalsDeveloperKeyTest : public HubFixture {
 protected:
  // The release gets a frame of its own, so that the next call is seen as a new press and not as a
  // key still held.
  void PressOne() {
    engine::Input::SimulateKeyDown(engine::KeyCode::Alpha1);
    StepFrames(1);
    engine::Input::SimulateKeyUp(engine::KeyCode::Alpha1);
    StepFrames(1);
  }
};

// The wallet is not reset between the cases, so gained adds up: after the third press it is 100000
// gold and 1000 gems above the start, after the fourth 200000 and 2000. Outside the editor a press
// must change neither, whatever the switch says.
TEST_F(GlobalsDeveloperKeyTest, MintsNothingOutsideTheEditorWithDebugOn) {
  struct Case {
    bool editor;
    bool debug;
    int32_t gold;  // gained
  };
  LoadGameScene();
  StepFrames(1);
  const int32_t gold = Profile::gold();
  const int32_t gems = Profile::gem();
  int32_t gained = 0;
  // The switch is always on inside the editor.
  for (const Case& c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 100000},
                        Case{true, true, 100000}}) {
    SCOPED_TRACE(std::to_string(c.editor) + std::to_string(c.debug));
    engine::Application::set_isEditor(c.editor);
    Brumel::DebugU::set_enabled(c.debug);
    PressOne();
    gained += c.gold;
    EXPECT_EQ(Profile::gold(), gold + gained);
    EXPECT_EQ(Profile::gem(), gems + gained / 100);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GlobalsDeveloperKeyTest, TellsOnceThatTheDeveloperBuildRuns) {
  LoadGameScene();
  StepFrames(3);
  int32_t notices = 0;
  // Whole lines are compared, and the three frames show that the notice is not repeated on each
  // update.
  for (const std::string& line : Logged()) notices += line == "DEBUG EDITOR" ? 1 : 0;
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(hub().m_warned);
}

}  // namespace
}  // namespace hub_test
