// The result screen: the next level it saves, the star reveal on scaled time,
// the summary, the review level and where its button leads.

#include "game/ui/screens/EndLevelScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/NextLevel.h"
#include "game/services/events/PlayEvents.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/game/core/hub/HubFixture.h"
#include "tests/game/services/ServiceFakes.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// On the game scene, for the hub's music and next-level routine; the screen
// itself is made here, so each test sees exactly the parts it fills.
class EndLevelScreenTest : public hub_test::HubFixture {
 protected:
  EndLevelScreenTest() {
    LoadGameScene();
    StepFrames(2);
    // Events recorded while the scene loaded are dropped here, so a test that reads the first
    // entry or the entry count sees just what its own result screen sent.
    events_.increments.clear();
    ClearLog();
    GameObject* portal = GameObject::Find("_portal");
    portal_ = portal->GetComponent<NextLevel>();
    // A NextLevel already on the portal is kept and one is added if there is none, so portal_ is
    // set either way and the summary test can write its completion time there.
    if (portal_ == nullptr) portal_ = portal->AddComponent<NextLevel>();
    GameObject* screenObject = GameObject::Create("EndLevel");
    screen_ = screenObject->AddComponent<EndLevelScreen>();
    screen_->title = Label("title");
    screen_->timeLabel = Label("time");
    screen_->coinLabel = Label("coins");
    screen_->killsLabel = Label("kills");
    screen_->summaryGO = GameObject::Create("summary");
    for (int i = 0; i < 3; ++i) {
      GameObject* star = GameObject::Create("star" + std::to_string(i));
      screen_->stars[static_cast<size_t>(i)] = star->AddComponent<UISprite>();
      TweenAlpha* tween = star->AddComponent<TweenAlpha>();
      tween->from = 0.0f;
      tween->to = 1.0f;
      tween->duration = 0.5f;
      // The fade waits, disabled, until the screen starts it. Its end calls animationDone on the
      // screen by name, which is the step that lets the reveal go on, so a star without this
      // callback would stop the sequence.
      tween->set_enabled(false);
      tween->AddOnFinished(EventDelegate(screen_, "animationDone"));
      screen_->starGlows[static_cast<size_t>(i)] =
          GameObject::Create("glow" + std::to_string(i))->AddComponent<UISprite>();
    }
    StepFrames(1);
  }

  static UILabel* Label(const std::string& name) {
    return GameObject::Create(name)->AddComponent<UILabel>();
  }
  // Alphas come back in star order, so one comparison covers the whole row. Exact floats work
  // because the tests look at stars that have not begun, at 0, or have finished, at 1.
  std::vector<float> StarAlphas() const {
    std::vector<float> alphas;
    for (const auto& star : screen_->stars) alphas.push_back(star->alpha());
    return alphas;
  }
  std::vector<float> GlowAlphas() const {
    std::vector<float> alphas;
    for (const auto& glow : screen_->starGlows) alphas.push_back(glow->alpha());
    return alphas;
  }

  // Plain pointers to scene components, not owners: once a test destroys the portal, portal_ must
  // not be used again.
  NextLevel* portal_ = nullptr;
  EndLevelScreen* screen_ = nullptr;
};

TEST_F(EndLevelScreenTest, AVictorySavesTheNextLevelByTheUnlockedWorlds) {
  struct Case {
    int world, level, highest;
    int nextWorld, nextLevel;
  };
  // Level 7 ends a world in these cases. From world 1 it leads to world 2, level 0 if the highest
  // unlocked world is 2, and stays at 1, 7 if that is still 1. World 4, level 7 stays put as well,
  // while 0, 3 simply becomes 0, 4.
  const std::vector<Case> cases = {
      {0, 3, 0, 0, 4}, {1, 7, 2, 2, 0}, {1, 7, 1, 1, 7}, {4, 7, 4, 4, 7}, {0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // All three keys are written anew for each case, because ShowVictory has just overwritten the
    // saved world and level with the previous case's result.
    PlayerPrefs::SetInt("lastWorldIndex", c.world);
    PlayerPrefs::SetInt("lastLevelIndex", c.level);
    PlayerPrefs::SetInt("highestUnlockedWorld", c.highest);
    screen_->ShowVictory(3);
    EXPECT_EQ(PlayerPrefs::GetInt("lastWorldIndex"), c.nextWorld) << c.world << " " << c.level;
    EXPECT_EQ(PlayerPrefs::GetInt("lastLevelIndex"), c.nextLevel) << c.world << " " << c.level;
  }
  // The list is not cleared between cases, so its front belongs to the first one. It names level
  // 3, the level just won, and not the saved next level 4.
  EXPECT_EQ(events_.increments.front().first, "EVENT_LEVEL_W0_L3_C");
}

TEST_F(EndLevelScreenTest, StarsAppearOneAfterAnotherOnScaledTime) {
  screen_->ShowVictory(2);
  EXPECT_EQ(screen_->title->text(), Localization::Get("STR_VICTORY"));
  EXPECT_EQ(screen_->summaryGO->transform()->localPosition().y, 12.0f);
  // A fade lasts 0.5 seconds, so at 0.6 the first star and its glow are full while the second is
  // still at 0. The next step reaches 1.3 seconds, enough for the second star.
  StepSeconds(0.6);
  EXPECT_EQ(StarAlphas(), (std::vector<float>{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(GlowAlphas(), (std::vector<float>{1.0f, 0.0f, 0.0f}));
  StepSeconds(0.7);
  EXPECT_EQ(StarAlphas(), (std::vector<float>{1.0f, 1.0f, 0.0f}));
  // By 3.3 seconds a third star would have had time to appear. Its glow must stay at 0, since the
  // victory earned two.
  StepSeconds(2.0);
  EXPECT_EQ(GlowAlphas(), (std::vector<float>{1.0f, 1.0f, 0.0f}));
}

TEST_F(EndLevelScreenTest, TheSummaryShowsWholeSecondsWithoutHours) {
  // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds. The hour is dropped and the fraction cut
  // rather than rounded, which leaves 02:05.
  portal_->finalCompletionTime = 3725.9f;
  Globals::levelGold = 57;
  Globals::levelKills = 9;
  screen_->ShowDefeat();
  EXPECT_EQ(screen_->timeLabel->text(), "02:05");
  EXPECT_EQ(screen_->coinLabel->text(), "57");
  EXPECT_EQ(screen_->killsLabel->text(), "9");
  EXPECT_EQ(screen_->title->text(), Localization::Get("STR_DEFEAT"));
  EXPECT_EQ(screen_->summaryGO->transform()->localPosition().y, 80.0f);
  EXPECT_EQ(screen_->TimeToString(3725.9f), "02:05");
  // An assertion, not an expectation, because the next line indexes the list and must not run on
  // an empty one.
  ASSERT_EQ(events_.increments.size(), 1u);
  EXPECT_EQ(events_.increments[0].first, "EVENT_LEVEL_W0_L0_F");
}

TEST_F(EndLevelScreenTest, IndexesOutsideTheEventTableOnlyWarn) {
  PlayerPrefs::SetInt("lastWorldIndex", 9);
  PlayerPrefs::SetInt("lastLevelIndex", 12);
  screen_->ShowDefeat();
  EXPECT_TRUE(events_.increments.empty());
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"PlayEvents level index out of range [w:9l:12];"}));
  // A defeat leaves the saved level as it was, even when it lies outside the table.
  EXPECT_EQ(PlayerPrefs::GetInt("lastLevelIndex"), 12);
}

TEST_F(EndLevelScreenTest, AMissingPortalIsNamedAndTheResultStillShows) {
  // The immediate form removes the portal before the next line runs, so the lookup in ShowVictory
  // already misses it.
  GameObject::DestroyImmediate(portal_->gameObject());
  screen_->ShowVictory(1);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("\"_portal\""), std::string::npos);
  EXPECT_EQ(screen_->title->text(), Localization::Get("STR_VICTORY"));
  EXPECT_EQ(PlayerPrefs::GetInt("lastLevelIndex"), 1);
}

TEST_F(EndLevelScreenTest, MoreStarsThanTheScreenHoldsAreAnErrorNamingTheIndex) {
  // Four stars meet an array of three: indexes 0 to 2 are revealed in turn, then index 3 is
  // reported. The wait has to cover three fades before that error can appear.
  screen_->ShowVictory(4);
  StepSeconds(3.5);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"EndLevelScreen: stars[3] is missing"}));
  EXPECT_EQ(StarAlphas(), (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST_F(EndLevelScreenTest, TheButtonLeadsToUnspentStatPointsOrToTheNextLevel) {
  Watch("UI Root (2D)/StatUpgrade");
  // Whatever was recorded before the press is discarded, so the comparison below holds for the
  // press alone.
  TakeEntries();
  Profile::AddStatPoints(3);
  screen_->ButtonPress();
  EXPECT_FALSE(screen_->gameObject()->activeSelf());
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"StatUpgrade: IsEndLevel"}));

  Profile::RemoveStatPoints(3);
  // The first press hid the screen, so it is shown again before the second press, now with no stat
  // points left to spend.
  screen_->gameObject()->SetActive(true);
  PlayerPrefs::SetInt("totalStars", 1);
  PlayerPrefs::SetInt("showedSurvival", 1);
  // A scene's id changes when it is loaded again even if its name does not, so the id is what
  // proves a load. It is unchanged 0.5 seconds after the press and different by 0.7.
  const uint64_t loadsBefore = engine::SceneManager::GetActiveScene().id();
  screen_->ButtonPress();
  StepSeconds(0.5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().id(), loadsBefore);
  StepSeconds(0.2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "dungeon 1");
  EXPECT_NE(engine::SceneManager::GetActiveScene().id(), loadsBefore);
}

}  // namespace
