// The hub's pause operations, its panels, the end of a level and the scene
// changes it makes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/combat/hero/TextOverlay.h"
#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/NextLevel.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/core/hub/HubFixture.h"

namespace hub_test {
namespace {

using Entries = std::vector<std::string>;

// Offers two ways into the game scene, which differ only in one stored preference: a first launch,
// which is playing after two frames, and a later one, which stops at the world map. The four
// watched panels note the messages they get.
class GlobalsScreensTest : public HubFixture {
 protected:
  // A first launch: playing once the Next button was pressed.
  void Play() {
    LoadGameScene();
    for (const char* name : {"UI Root (2D)/Store", "UI Root (2D)/StatUpgrade",
                             "UI Root (2D)/ItemForge", "UI Root (2D)/ItemSlots"}) {
      Watch(name);
    }
    // The start of the scene sends messages of its own; they are dropped below so that a test sees
    // only what it caused.
    StepFrames(2);
    TakeEntries();
  }
  // A later launch: the world map is open.
  void OpenWorldMap() {
    // Has to be stored before the scene is loaded, since the start decides by it what to open.
    engine::PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
    Play();
  }
  bool Shown(const std::string& panel) { return Object("UI Root (2D)/" + panel).activeSelf(); }
  std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }
};

// Checks the pause flag and the time scale separately, because the operations treat them
// differently. The store, world and upgrade panels stop time without setting the flag, while the
// end of a level sets the flag and leaves time running.
TEST_F(GlobalsScreensTest, EachOperationSetsItsPartOfThePause) {
  struct Case {
    const char* name;
    std::function<void(Globals&)> run;
    bool paused;
    float timeScale;  // from 0.5
  };
  const std::vector<Case> cases = {
      {"PauseGame", [](Globals& g) { g.PauseGame(); }, true, 0.0f},
      {"SimplePause", [](Globals& g) { g.SimplePause(); }, true, 0.0f},
      {"SimpleResume", [](Globals& g) { g.SimpleResume(); }, false, 1.0f},
      {"UnpauseGame", [](Globals& g) { g.UnpauseGame(); }, false, 1.0f},
      {"ResumeGame", [](Globals& g) { g.ResumeGame(); }, false, 1.0f},
      {"ShowStore", [](Globals& g) { g.ShowStore(); }, false, 0.0f},
      {"ShowWorldSelect", [](Globals& g) { g.ShowWorldSelect(); }, false, 0.0f},
      {"ShowUpgrade", [](Globals& g) { g.ShowUpgrade(); }, false, 0.0f},
      {"PlayerDied", [](Globals&) { Globals::PlayerDied(); }, true, 0.0f},
      {"LevelCleared", [](Globals&) { Globals::LevelCleared(2); }, true, 0.5f},
      {"LostGame", [](Globals&) { Globals::LostGame(); }, true, 0.5f},
  };
  Play();
  // The level ends at its exit portal, whose time the result shows.
  engine::GameObject* portal = engine::GameObject::Find("_portal");
  if (portal == nullptr) portal = engine::GameObject::Create("_portal");
  if (portal->GetComponent<NextLevel>() == nullptr) portal->AddComponent<NextLevel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Globals::paused = false;
    // One half is neither stopped nor normal speed, so an operation that leaves the time scale
    // alone can be told from one that sets 0 or 1.
    engine::Time::set_timeScale(0.5f);
    c.run(hub());
    EXPECT_EQ(Globals::paused, c.paused);
    EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GlobalsScreensTest, PanelsOpenAndCloseWithTheirMessages) {
  Play();
  hub().PauseGame();
  EXPECT_TRUE(Shown("PauseMenu"));
  hub().UnpauseGame();
  EXPECT_FALSE(Shown("PauseMenu"));
  // Opened during play, the store also stores the "paused" preference and hides the item slots;
  // resuming closes it and shows the slots again.
  hub().ShowStoreFromGame();  // while playing
  EXPECT_EQ(engine::PlayerPrefs::GetInt("paused", 0), 1);
  EXPECT_TRUE(Shown("Store"));
  EXPECT_EQ(TakeEntries(), (Entries{"Store: ShowItemStore 1", "ItemSlots: ShowSlots 0"}));
  hub().ResumeGame();
  EXPECT_FALSE(Shown("Store"));
  EXPECT_EQ(TakeEntries(), Entries{"ItemSlots: ShowSlots 1"});
  // The argument marks the end of a level, which the panel is told by a message of its own.
  hub().ShowUpgrade(true);
  EXPECT_TRUE(Shown("StatUpgrade"));
  EXPECT_EQ(TakeEntries(), Entries{"StatUpgrade: IsEndLevel"});
  hub().ShowForge(Globals::thePlayer.get());
  EXPECT_TRUE(Shown("ItemForge"));
  EXPECT_EQ(TakeEntries(), Entries{"ItemForge: Init"});
  // The store shown, then activated: it resumes, which hides it again.
  hub().ActivateStore(true);
  EXPECT_FALSE(Shown("Store"));
  EXPECT_FALSE(Globals::paused);
  // With false the pause menu opens instead of the store.
  hub().ActivateStore(false);
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The portrait is tried with one condition broken at a time: first the mode, then the time, and
// finally with both met.
TEST_F(GlobalsScreensTest, ThePortraitOpensTheStatsOnlyWhilePlayingTheCampaign) {
  Play();
  for (GAME_MODE mode : {GAME_MODE::TOURNAMENT, GAME_MODE::CASH_TOURNAMENT}) {
    Globals::gameMode = mode;
    hub().WarriorButton();
    EXPECT_FALSE(Shown("StatUpgrade"));
  }
  Globals::gameMode = GAME_MODE::DUNGEON;
  // The mode is right now, so the refusal comes from the stopped time alone.
  engine::Time::set_timeScale(0.0f);
  hub().WarriorButton();
  EXPECT_FALSE(Shown("StatUpgrade"));
  engine::Time::set_timeScale(1.0f);
  hub().WarriorButton();
  EXPECT_TRUE(Shown("StatUpgrade"));
}

TEST_F(GlobalsScreensTest, TheStoreAtAStandstillOnlyScrollsToGold) {
  engine::PlayerPrefs::SetInt(Constants::TUTORIAL_KEY, 5);
  Play();
  hub().ShowStore();  // the time stands still with the store open
  // Drops the messages of the opening, leaving only those of the second request.
  TakeEntries();
  hub().ShowStoreFromGame();
  EXPECT_EQ(TakeEntries(), Entries{"Store: ShowItemStoreAndSnapToGold"});
  // The preference stays unset, because this request takes the other path from the one used while
  // playing.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("paused", 0), 0);
}

// At the world map time is stopped but the store is hidden, so the scroll message of the previous
// test has no receiver. Each of the three calls must end in one warning, with no message, no error
// and no pause menu.
TEST_F(GlobalsScreensTest, AHiddenStoreIsNotMessagedAtAStandstill) {
  engine::PlayerPrefs::SetInt(Constants::TUTORIAL_KEY, 5);
  OpenWorldMap();
  // Asserted first, because the rest would prove nothing if the map had left time running or the
  // store open.
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_FALSE(Shown("Store"));
  // Leaving the application at the world map, the store button, the pause button.
  engine::Runtime::Current().SendApplicationPause(true);
  hub().ShowStoreFromGame();
  hub().PauseGame();
  EXPECT_TRUE(TakeEntries().empty());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_EQ(Warnings().size(), 3u);
  EXPECT_FALSE(Shown("PauseMenu"));
}

TEST_F(GlobalsScreensTest, LeavingTheApplicationPausesUnlessPausedOrInTheTournamentStore) {
  Play();
  // While this panel is open, leaving the application must not pause the game.
  Object("UI Root (2D)/TournamentStore").SetActive(true);
  engine::Runtime::Current().SendApplicationPause(true);
  EXPECT_FALSE(Globals::paused);
  Object("UI Root (2D)/TournamentStore").SetActive(false);
  // Coming back does not pause by itself; the pause below comes from leaving a second time, now
  // with the panel closed.
  engine::Runtime::Current().SendApplicationPause(false);
  EXPECT_FALSE(Globals::paused);
  engine::Runtime::Current().SendApplicationPause(true);
  EXPECT_TRUE(Globals::paused);
  EXPECT_TRUE(Shown("PauseMenu"));
}

TEST_F(GlobalsScreensTest, WinningEndsTheLevelAndMarksTheFirstGame) {
  Play();
  // The text would last ten seconds, far longer than the single frame below, so its absence shows
  // that winning removed it and not that it ran out.
  Globals::ShowOverlayText("wave", 10.0f);
  Globals::arrows[1]->SetActive(true);
  Globals::LevelCleared(3);
  StepFrames(1);
  EXPECT_TRUE(Shown("EndLevel"));
  EXPECT_FALSE(Globals::arrows[1]->activeSelf());
  EXPECT_FALSE(Globals::bossChest);
  EXPECT_TRUE(hub().enemiesPool.empty());
  EXPECT_FALSE(Object("UI Root (2D)/TextOverlay").GetComponent<TextOverlay>()->shown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0), 1);
  // A win is stored as 1 and a loss as 2, with 0 here for nothing stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("lastLevelResult", 0), 1);
  // A second win must leave the mark at 1 instead of counting up.
  Globals::LevelCleared(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0), 1);
}

TEST_F(GlobalsScreensTest, LosingKeepsTheOverlayText) {
  Play();
  Globals::ShowOverlayText("wave", 10.0f);
  Globals::LostGame();
  EXPECT_TRUE(Globals::lost);
  EXPECT_TRUE(Shown("EndLevel"));
  EXPECT_TRUE(Object("UI Root (2D)/TextOverlay").GetComponent<TextOverlay>()->shown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("lastLevelResult", 0), 2);
  // A loss does not count as the first game, so the next launch still begins like a first one.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0), 0);
}

TEST_F(GlobalsScreensTest, TheNextLevelShowsTheTitleOnceThenTheGameScene) {
  Play();
  engine::Time::set_timeScale(0.0f);  // the end screen's button, with time stopped
  hub().SendMessage("NextLevel");
  // Time has to run again before the change of scene, whose delay would otherwise never pass.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Shown("Loading"));
  StepSeconds(0.55);
  // The change comes about 0.6 seconds after the press: not yet at 0.55, done at 0.65.
  EXPECT_EQ(SceneName(), "dungeon 1");
  StepSeconds(0.1);
  EXPECT_EQ(SceneName(), "menu_new");
  // Remembers that the title was shown, so the second NextLevel below goes back to the game scene
  // instead.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("showedSurvival", 0), 1);
  engine::SceneManager::LoadScene("dungeon 1");
  StepFrames(3);
  hub().SendMessage("NextLevel");
  StepSeconds(0.7);
  EXPECT_EQ(SceneName(), "dungeon 1");
  // The default of -1 would show if the score had not been stored before the scene changed.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("score", -1), Globals::score);
}

TEST_F(GlobalsScreensTest, TheStoresBackButtonLeavesByMode) {
  OpenWorldMap();
  Globals::gameMode = GAME_MODE::TOURNAMENT;
  hub().StoreBackButton();
  // Waits longer than the delays seen in the other modes, to show that a tournament does not leave
  // for the title.
  StepSeconds(1.0);
  EXPECT_EQ(SceneName(), "dungeon 1");
  Globals::gameMode = GAME_MODE::DUNGEON;
  // Closed by hand so that finding it open afterwards is the button's doing.
  Object("UI Root (2D)/01PanelWorlds").SetActive(false);
  hub().StoreBackButton();
  EXPECT_TRUE(Shown("01PanelWorlds"));
  // The default of -1 makes sure that the 0 was really stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("showWorlds", -1), 0);
  Globals::gameMode = GAME_MODE::SURVIVAL;
  hub().StoreBackButton();
  StepSeconds(0.7);
  EXPECT_EQ(SceneName(), "menu_new");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadMenu", 0), 1);
}

}  // namespace
}  // namespace hub_test
