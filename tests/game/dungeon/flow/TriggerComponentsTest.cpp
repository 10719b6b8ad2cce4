// The level's small trigger components on hand-made objects: the stairs door
// and its tutorial events, the survival floor exit, waypoints, the level's
// portal registration and the arcade room's portal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/LevelInfo.h"
#include "game/dungeon/flow/NextFloor.h"
#include "game/dungeon/flow/OpenPortal.h"
#include "game/dungeon/flow/StairsExit.h"
#include "game/dungeon/flow/StairsExit2.h"
#include "game/dungeon/flow/WayPoint.h"
#include "game/dungeon/modes/SurvivalManager.h"
#include "game/services/events/PlayEvents.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/support/RuntimeFixture.h"

namespace flow_test {
namespace {

// Replaces the real floor change with a counter, so the test can tell how often the exit called
// NextFloor without a survival run behind it.
class CountingSurvival : public SurvivalManager {
  ENGINE_COMPONENT(CountingSurvival, SurvivalManager)

 public:
  int floors = 0;
  void NextFloor() override { ++floors; }
};

// Plays an enemy that can be told about waypoints. DeclareMessages binds the message name to the
// method, and heard keeps the name of each point received, so an empty list means this object was
// never told.
class WaypointListener : public engine::Behaviour {
  ENGINE_COMPONENT(WaypointListener, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"PlayerWayPoint", &WaypointListener::PlayerWayPoint}});
  }
  void PlayerWayPoint(engine::Transform* point) { heard.push_back(point->gameObject()->name()); }
  std::vector<std::string> heard;
};

// The constructor sends PlayEvents to events_, and the destructor body clears that static client
// before the member itself is destroyed, so no pointer to a dead recorder is left for the next
// test.
class TriggerComponentsTest : public testing_support::RuntimeFixture {
 protected:
  TriggerComponentsTest() { PlayEvents::SetClient(&events_); }
  ~TriggerComponentsTest() override { PlayEvents::SetClient(nullptr); }

  // The hero is parked 50 units below the origin, away from the triggers, which stay at their
  // default position. Creating it therefore starts no entry; only Enter does.
  engine::GameObject* Hero(const engine::Vector3& at = {0, -50, 0}) {
    engine::GameObject* hero = engine::GameObject::Create("hero");
    hero->set_tag("Player");
    hero->AddComponent<engine::CharacterController>();
    hero->transform()->set_position(at);
    return hero;
  }
  static engine::GameObject* Trigger(const std::string& name) {
    engine::GameObject* trigger = engine::GameObject::Create(name);
    trigger->set_tag("LogicCollider");
    trigger->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
    return trigger;
  }
  // Gives a door whose single clip is named "Open", the name the tests look for. The clip must
  // outlast the four frames Enter steps, because IsPlaying("Open") is checked after them.
  static engine::Animation* Door() {
    engine::GameObject* door = engine::GameObject::Create("door");
    auto* animation = door->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Open";
    clip->length = 1.0f;
    animation->AddClip(clip);
    return animation;
  }
  // Moves the object onto the trigger for two frames, then back to the parking place for two more.
  // The way out matters: without it a second call would find the object already inside, and there
  // would be no new entry to test.
  void Enter(engine::GameObject& hero, engine::GameObject& trigger) {
    hero.transform()->set_position(trigger.transform()->position());
    StepFrames(2);
    hero.transform()->set_position({0, -50, 0});
    StepFrames(2);
  }
  std::vector<std::string> EventIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : events_.increments) ids.push_back(id);
    return ids;
  }

  game_test::RecordingEvents events_;
};

TEST_F(TriggerComponentsTest, TheStairsDoorOpensOnceAndCountsItsEventOnceInTheTutorial) {
  TutorialController::tutorialOn = true;
  engine::GameObject* hero = Hero();
  engine::GameObject* stairs = Trigger("stairs");
  auto* exit = stairs->AddComponent<StairsExit>();
  auto* events = stairs->AddComponent<StairsExit2>();
  exit->door = Door();
  // The door is assigned before this frame, because the component looks for it on starting up and
  // warns when there is none.
  StepFrames(1);
  Globals::levelTotalEnemies = 6;
  Globals::levelKills = 2;
  Enter(*hero, *stairs);
  EXPECT_TRUE(exit->doorOpen);
  EXPECT_TRUE(exit->door->IsPlaying("Open"));
  EXPECT_EQ(exit->enemiesTotal, 6);
  EXPECT_EQ(exit->enemiesKilled, 2);
  EXPECT_FALSE(events->m_sendEventA);
  // Later entries copy the counters again but open and count nothing more.
  Globals::levelKills = 5;
  // Stopped by hand so that the check below means something: a clip still running from the first
  // entry would look the same as one started again.
  exit->door->Stop();
  Enter(*hero, *stairs);
  EXPECT_EQ(exit->enemiesKilled, 5);
  EXPECT_FALSE(exit->door->isPlaying());
  // The locked door's event, once too.
  stairs->SendMessage("SendEventStairs", false);
  // Sent twice on purpose. The list below holds the locked door event once, and the boss room
  // event once as well although the hero entered twice.
  stairs->SendMessage("SendEventStairs", false);
  EXPECT_EQ(EventIds(), (std::vector<std::string>{PlayEvents::eventTutorial03aEnteringBossRoom,
                                                  PlayEvents::eventTutorial03bBossDoorLocked}));
}

TEST_F(TriggerComponentsTest, OutsideTheTutorialTheStairsCountNothing) {
  // tutorialOn is static and so outlives a single test; each test that depends on it sets it
  // first.
  TutorialController::tutorialOn = false;
  engine::GameObject* hero = Hero();
  engine::GameObject* stairs = Trigger("stairs");
  auto* exit = stairs->AddComponent<StairsExit>();
  auto* events = stairs->AddComponent<StairsExit2>();
  exit->door = Door();
  StepFrames(1);
  Enter(*hero, *stairs);
  stairs->SendMessage("SendEventStairs", false);
  EXPECT_TRUE(exit->doorOpen);
  // Both flags are still up because they fall only when an event is really counted. The door
  // itself opens without regard to the tutorial.
  EXPECT_TRUE(events->m_sendEventA);
  EXPECT_TRUE(events->m_sendEventB);
  EXPECT_TRUE(events_.increments.empty());
}

TEST_F(TriggerComponentsTest, AStairsDoorWithoutItsDoorSaysSoAndStaysShut) {
  engine::GameObject* hero = Hero();
  engine::GameObject* stairs = Trigger("stairs");
  auto* exit = stairs->AddComponent<StairsExit>();
  StepFrames(1);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"StairsExit: missing door"});
  Enter(*hero, *stairs);
  EXPECT_FALSE(exit->doorOpen);
  // An assertion that ends the test, since front() below needs an entry to read.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("StairsExit.door is missing"), std::string::npos);
}

TEST_F(TriggerComponentsTest, TheFloorExitHandsOverToSurvivalForTheHeroOnly) {
  engine::GameObject* hero = Hero();
  auto* survival = engine::GameObject::Create("Survival")->AddComponent<CountingSurvival>();
  engine::GameObject* exit = Trigger("floorExit");
  exit->AddComponent<NextFloor>();
  engine::GameObject* other = engine::GameObject::Create("other");
  // This object has a controller like the hero but no "Player" tag, so the tag is what keeps the
  // floor count at 0 after its entry.
  other->AddComponent<engine::CharacterController>();
  other->transform()->set_position({0, -80, 0});
  StepFrames(1);
  Enter(*other, *exit);
  EXPECT_EQ(survival->floors, 0);
  Enter(*hero, *exit);
  EXPECT_EQ(survival->floors, 1);
}

TEST_F(TriggerComponentsTest, AWaypointTellsEveryActiveEnemyWhereTheHeroPassed) {
  engine::GameObject* hero = Hero();
  engine::GameObject* point = Trigger("waypoint");
  point->AddComponent<WayPoint>();
  engine::GameObject* awake = engine::GameObject::Create("enemyA");
  auto* heard = awake->AddComponent<WaypointListener>();
  engine::GameObject* asleep = engine::GameObject::Create("enemyB");
  auto* unheard = asleep->AddComponent<WaypointListener>();
  asleep->SetActive(false);
  // One active enemy, one inactive and one empty entry: only the first may hear the message, and
  // the empty one must be passed over without harm.
  Globals::enemies = {awake, asleep, nullptr};
  StepFrames(1);
  // The hero is already known after one frame, before anything has entered the waypoint.
  EXPECT_EQ(WayPoint::thePlayer.get(), hero);
  Enter(*hero, *point);
  EXPECT_EQ(heard->heard, std::vector<std::string>{"waypoint"});
  EXPECT_TRUE(unheard->heard.empty());
}

TEST_F(TriggerComponentsTest, LevelInfoRegistersItsObjectAsThePortal) {
  engine::GameObject* level = engine::GameObject::Create("level");
  level->AddComponent<LevelInfo>();
  StepFrames(1);
  EXPECT_EQ(Globals::portal.get(), level);
}

TEST_F(TriggerComponentsTest, TheArcadePortalOpensWhenAsked) {
  engine::Animation* door = Door();
  // A second clip gives the portal something wrong to play; with "Open" alone, the check that
  // "Close" is not running would prove little.
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Close";
  clip->length = 1.0f;
  door->AddClip(clip);
  door->gameObject()->AddComponent<OpenPortal>();
  StepFrames(1);
  door->gameObject()->BroadcastMessage("SetPortalOpen");
  EXPECT_TRUE(door->IsPlaying("Open"));
  EXPECT_FALSE(door->IsPlaying("Close"));
}

}  // namespace
}  // namespace flow_test
