/*
 * Checks the timer manager through the runtime fixture: its ticking by frames, its lookups by id,
 * its saving, and its survival across scene loads. A test creates a manager, adds timers by id and
 * steps frames of a chosen length; each tick reported through onTimerUpdate lands in the shared
 * updates list. Ticks fall due every 0.9 s of real time, while refills come from the server clock,
 * so the step lengths matter to the results. Tests that expect error texts switch DebugU on first,
 * since unknown ids are otherwise ignored silently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/TimeSpan.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/timers/GameTimer.h"
#include "utility/timers/GameTimerManager.h"
#include "utility/timers/GameTimerOptions.h"

namespace utility_test {
namespace {

using base::TimeSpan;
using Brumel::DebugU;
using Brumel::Game::GameTimer;
using Brumel::Game::GameTimerManager;
using Brumel::Game::GameTimerOptions;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The options combine as bit flags, so zero selects none of them: no clamping, no online
// restriction and no automatic saving.
constexpr auto kNoOptions = static_cast<GameTimerOptions>(0);

// The TimeSpan constructor used here takes ticks, so whole seconds are scaled up first.
TimeSpan Seconds(int64_t seconds) {
  return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

// Looks the manager up from its own creation hook, before the manager's has run.
class EarlyReader : public engine::Behaviour {
  ENGINE_COMPONENT(EarlyReader, engine::Behaviour)

 public:
  void Awake() override { found = GameTimerManager::instance(); }
  Ref<GameTimerManager> found;
};

// Every test shares the scenes registered in the constructor, but they are built only when a test
// loads them. Most tests call MakeManager instead and need no scene load.
class GameTimerManagerTest : public testing_support::RuntimeFixture {
 protected:
  GameTimerManagerTest() {
    SceneManager::RegisterScene(
        "boot", [] { GameObject::Create("GameTimerManager")->AddComponent<GameTimerManager>(); });
    // An empty scene: after loading it, a manager can be present only because it outlived the
    // previous scene.
    SceneManager::RegisterScene("boot-less", [] {});
    // This manager's object has a name of its own, so a search by name can tell it from the one
    // made by "boot".
    SceneManager::RegisterScene("menu", [] {
      GameObject::Create("GameTimerManager (menu)")->AddComponent<GameTimerManager>();
    });
  }

  GameTimerManager* MakeManager() {
    GameTimerManager* manager =
        GameObject::Create("GameTimerManager")->AddComponent<GameTimerManager>();
    Listen(manager);
    return manager;
  }
  // Kept apart from MakeManager for managers that a scene creates and a test fetches through
  // instance(). The handler captures the fixture, so the manager must not tick after the fixture
  // is gone.
  void Listen(GameTimerManager* manager) {
    manager->onTimerUpdate.Add([this](std::string id) { updates.push_back(id); });
  }
  // The frames, counted from 1, in which the manager ticked.
  std::vector<int> FramesWithTicks(int frames, double seconds) {
    std::vector<int> ticked;
    for (int frame = 1; frame <= frames; ++frame) {
      // Clearing before each step means that whatever is in the list afterwards came from this
      // frame alone. Earlier updates are lost, and the last frame's remain.
      updates.clear();
      StepFrames(1, seconds);
      if (!updates.empty()) ticked.push_back(frame);
    }
    return ticked;
  }

  std::vector<std::string> updates;
};

class GameTimerManagerTicks : public GameTimerManagerTest,
                              public ::testing::WithParamInterface<float> {};

// Run at time scales 1 and 0 with the same expected frames, which shows that the schedule ignores
// scaled time. Ticks are due at 0, 0.9, 1.8, 2.7 and 3.6 s, and frame n ends at 0.35n s. The first
// frames to reach those times end at 0.35, 1.05, 2.1, 2.8 and 3.85 s, hence 1, 3, 6, 8 and 11.
// Restarting the wait at each tick would give frame 4 instead of 3.
TEST_P(GameTimerManagerTicks, FirstAtTheNextFrameThenEveryIntervalOfRealTime) {
  engine::Time::set_timeScale(GetParam());
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("a", Seconds(60), 1, kNoOptions);
  // 0.35 s frames against 0.9 s: the time beyond each tick carries over.
  EXPECT_THAT(FramesWithTicks(11, 0.35), ElementsAre(1, 3, 6, 8, 11));
}

INSTANTIATE_TEST_SUITE_P(TimeScale, GameTimerManagerTicks, ::testing::Values(1.0f, 0.0f));

TEST_F(GameTimerManagerTest, ALongFrameTicksOnceInItAndOnceInTheNext) {
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("a", Seconds(60), 1, kNoOptions);
  StepFrames(1, 0.1);
  ASSERT_THAT(updates, ElementsAre("a"));
  updates.clear();

  // Time is now 2.1 s, past the ticks due at 0.9 and 1.8 s, yet a frame delivers just one.
  StepFrames(1, 2.0);
  EXPECT_THAT(updates, ElementsAre("a"));
  // The tick left over from 1.8 s comes here at 2.2 s. The next is due at 2.7 s, so the frame
  // after this one adds nothing.
  StepFrames(1, 0.1);
  EXPECT_THAT(updates, ElementsAre("a", "a"));
  StepFrames(1, 0.1);
  EXPECT_THAT(updates, ElementsAre("a", "a"));
}

TEST_F(GameTimerManagerTest, TicksTheEnabledTimersInCreationOrderWhetherOrNotTheyChanged) {
  GameTimerManager* manager = MakeManager();
  // These ids are out of alphabetical order, so creation order cannot be mistaken for sorted
  // order. All three timers are full, so a tick is reported even when no value changes.
  for (const char* id : {"zeta", "alpha", "mid"})
    manager->CreateTimer(id, Seconds(60), 1, kNoOptions);
  manager->DisableTimer("alpha");
  StepFrames(1);
  EXPECT_THAT(updates, ElementsAre("zeta", "mid"));
}

TEST_F(GameTimerManagerTest, RefillsItsTimersFromTheServerClockOnRealTime) {
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("energy", Seconds(60), 2, kNoOptions);
  GameTimer* timer = manager->GetTimer("energy");
  timer->Add(-2);
  engine::Time::set_timeScale(0.0f);

  // The unit is back after 60 s, but only a tick shows it. Ticks are up to 0.9 s apart, so the
  // extra second leaves room for one after the refill.
  StepSeconds(61, 0.5);
  EXPECT_EQ(timer->value(), 1);
  StepSeconds(60, 0.5);
  EXPECT_EQ(timer->value(), 2);
}

TEST_F(GameTimerManagerTest, ADisabledTimerIsLeftAsItIsAndLookingItUpEnablesIt) {
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("freeChest", Seconds(60), 1, kNoOptions);
  GameTimer* timer = manager->GetTimer("freeChest");
  timer->Add(-1);
  manager->DisableTimer("freeChest");
  EXPECT_FALSE(timer->enabled());

  StepSeconds(120, 0.5);
  EXPECT_THAT(updates, IsEmpty());
  EXPECT_EQ(timer->value(), 0);

  EXPECT_EQ(manager->GetTimer("freeChest"), timer);
  EXPECT_TRUE(timer->enabled());
  // A frame of 1.0 s exceeds the 0.9 s between ticks, so it must contain one. The time spent
  // disabled still counts, because the refill is worked out from the time stamp.
  StepFrames(1, 1.0);
  EXPECT_THAT(updates, ElementsAre("freeChest"));
  EXPECT_EQ(timer->value(), 1);

  manager->DisableTimer("freeChest");
  // The index operator enables the timer just as GetTimer does, so reading a timer through either
  // one has a side effect.
  EXPECT_EQ((*manager)["freeChest"], timer);
  EXPECT_TRUE(timer->enabled());
  manager->SetTimerEnabled("freeChest", false);
  EXPECT_FALSE(timer->enabled());
  manager->EnableTimer("freeChest");
  EXPECT_TRUE(timer->enabled());
}

TEST_F(GameTimerManagerTest, ADuplicateIdKeepsTheFirstTimerAndItsOptions) {
  DebugU::set_enabled(true);
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("freeChest", Seconds(60), 1, kNoOptions);
  GameTimer* first = manager->GetTimer("freeChest");
  ClearLog();

  // Interval, maximum and options all differ from the first call, so any of them leaking into the
  // existing timer would show.
  manager->CreateTimer("freeChest", Seconds(5), 9, GameTimerOptions::AutoSaveData);

  EXPECT_THAT(Errors(), ElementsAre("[GameTimerManager] timer[freeChest] already exists;"));
  EXPECT_EQ(manager->GetTimer("freeChest"), first);
  EXPECT_EQ(first->maxValue(), 1);
  EXPECT_EQ(manager->gameObject()->GetComponents<GameTimer>().size(), 1u);
  // A spend would write the key at once if the second call's AutoSaveData had taken effect.
  first->Add(-1);
  EXPECT_FALSE(PlayerPrefs::HasKey("freeChest_value"));
}

TEST_F(GameTimerManagerTest, UnknownIdsAreReportedWithTheDebugSwitchOnAndOtherwiseIgnored) {
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("freeChest", Seconds(60), 1, kNoOptions);
  EXPECT_EQ(manager->GetTimer("nope"), nullptr);
  manager->DisableTimer("nope");
  EXPECT_THAT(Errors(), IsEmpty());

  DebugU::set_enabled(true);
  ClearLog();
  EXPECT_EQ(manager->GetTimer("nope"), nullptr);
  manager->DisableTimer("nope");
  manager->EnableTimer("nope");
  EXPECT_THAT(Errors(), ElementsAre("[GameTimerManager] timer[nope] don't exists;",
                                    "[GameTimerManager] timer[nope] don't exists;",
                                    "[GameTimerManager] timer[nope] don't exists;"));
  // The failed lookups must leave the existing timer enabled and ticking.
  StepFrames(1);
  EXPECT_THAT(updates, ElementsAre("freeChest"));
}

TEST_F(GameTimerManagerTest, CreatedTimersLoadTheirSavedStateAndSaveDataAllWritesEveryTimer) {
  // Saved before the timer exists, because the value is loaded during creation; without it
  // matchChest would start at its maximum of 2.
  PlayerPrefs::SetInt("matchChest_value", 0);
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("freeChest", Seconds(3600), 1, kNoOptions);
  manager->CreateTimer("matchChest", Seconds(3600), 2, kNoOptions);
  EXPECT_EQ(manager->GetTimer("matchChest")->value(), 0);
  manager->GetTimer("freeChest")->Add(-1);
  EXPECT_FALSE(PlayerPrefs::HasKey("freeChest_value"));

  manager->SaveDataAll();

  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -100), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("matchChest_value", -100), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("freeChest_lostValueStamp"));
  EXPECT_TRUE(PlayerPrefs::HasKey("matchChest_lostValueStamp"));
}

TEST_F(GameTimerManagerTest, SurvivesSceneLoadsAndALaterManagerRemovesItsOwnObjectSilently) {
  DebugU::set_enabled(true);
  runtime().LoadSceneNow("boot", engine::LoadSceneMode::Single);
  GameTimerManager* first = GameTimerManager::instance();
  ASSERT_NE(first, nullptr);
  Listen(first);
  first->CreateTimer("freeChest", Seconds(60), 1, kNoOptions);
  ClearLog();

  // The frames after this request let the load happen and the surplus manager's object go before
  // the checks.
  SceneManager::LoadScene("menu");
  StepFrames(1);
  StepFrames(1);

  EXPECT_EQ(GameObject::Find("GameTimerManager (menu)"), nullptr);
  EXPECT_EQ(GameTimerManager::instance(), first);
  EXPECT_EQ(first->GetTimer("freeChest")->id(), "freeChest");
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_FALSE(updates.empty());
}

TEST_F(GameTimerManagerTest, AManagerFoundBeforeItsCreationHookStillSurvivesSceneLoads) {
  SceneManager::RegisterScene("early", [] {
    // The reader is created first so that its hook runs ahead of the manager's.
    GameObject::Create("Reader")->AddComponent<EarlyReader>();
    GameObject::Create("GameTimerManager")->AddComponent<GameTimerManager>();
  });
  runtime().LoadSceneNow("early", engine::LoadSceneMode::Single);
  // Held as a Ref, not a raw pointer, so that it can be tested again after the scene change.
  const Ref<GameTimerManager> manager(GameTimerManager::instance());
  ASSERT_TRUE(static_cast<bool>(manager));
  ASSERT_TRUE(static_cast<bool>(GameObject::Find("Reader")->GetComponent<EarlyReader>()->found));

  runtime().LoadSceneNow("boot-less", engine::LoadSceneMode::Single);

  EXPECT_TRUE(static_cast<bool>(manager));
  EXPECT_EQ(GameTimerManager::instance(), manager.get());
}

// The boot sequence's two chest timers, created and then disabled.
TEST_F(GameTimerManagerTest, TheBootsDisabledChestTimersTickOnlyOnceTheyAreLookedUp) {
  GameTimerManager* manager = MakeManager();
  manager->CreateTimer("freeChest", Seconds(3600), 1,
                       GameTimerOptions::OnlyOnline | GameTimerOptions::AutoSaveData);
  manager->CreateTimer(
      "matchChest", Seconds(3600), 2,
      GameTimerOptions::ForceMax | GameTimerOptions::OnlyOnline | GameTimerOptions::AutoSaveData);
  manager->DisableTimer("freeChest");
  manager->DisableTimer("matchChest");
  StepFrames(3, 1.0);
  EXPECT_THAT(updates, IsEmpty());

  GameTimer* match = manager->GetTimer("matchChest");
  match->Add(-1);
  EXPECT_EQ(PlayerPrefs::GetInt("matchChest_value", -100), 1);
  // The tick is reported although the timer is online only: the report does not depend on the
  // value moving.
  StepFrames(1, 1.0);
  EXPECT_THAT(updates, ElementsAre("matchChest"));
  // Online only, and the server clock has not been synchronised.
  StepSeconds(7200, 1.0);
  // Two whole intervals have passed, enough to refill the missing unit had the clock been
  // synchronised.
  EXPECT_EQ(match->value(), 1);
}

}  // namespace
}  // namespace utility_test
