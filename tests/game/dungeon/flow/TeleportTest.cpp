// The exit room's teleport on built levels of the installed game scene: the
// boss-level rule, the fade, the arrival, a second entry, the pause, and the
// boss room's door in front of the portal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/core/hub/Globals.h"
#include "game/dungeon/level/LevelPieces.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "tests/game/dungeon/flow/LevelFlowFixture.h"

namespace flow_test {
namespace {

// Counts what the teleport announces to the hub and asks of the tutorial.
class Announcements : public engine::Behaviour {
  ENGINE_COMPONENT(Announcements, engine::Behaviour)

 public:
  // Static, so the tests can read the count without holding the component; the fixture's SetUp
  // sets it back to zero because it outlives a test.
  static inline int bossRoomEnter = 0;
  static void DeclareMessages(engine::MessageTable& table) {
    // Ties the message name to the method, so that a message sent to the object by name reaches
    // this counter.
    table.Add({{"BossRoomEnter", &Announcements::BossRoomEnter}});
  }
  void BossRoomEnter() { ++bossRoomEnter; }
};

class TutorialSteps : public TutorialController {
  ENGINE_COMPONENT(TutorialSteps, TutorialController)

 public:
  // Keeps the requested steps in order in place of showing them, so a test can check both which
  // steps came and when.
  static inline std::vector<int32_t> shown;
  void ShowTutorial(int32_t step) override { shown.push_back(step); }
};

TEST(BossLevelRule, TheThirdSixthAndEighthLevelsOfAWorld) {
  std::vector<int32_t> boss;
  // The index is 0-based, so the third, sixth and eighth levels are 2, 5 and 7.
  for (int32_t index = 0; index < 8; ++index) {
    if (BossTeleport::IsBossLevel(index)) boss.push_back(index);
  }
  EXPECT_EQ(boss, (std::vector<int32_t>{2, 5, 7}));
}

class TeleportTest : public LevelFlowFixture {
 protected:
  void SetUp() override {
    Announcements::bossRoomEnter = 0;
    TutorialSteps::shown.clear();
  }
  // Repeats the level choice of PlayLevel, because the two recorders must be in the scene after it
  // loads and before its first frame runs.
  void Play(int32_t level) {
    DungeonManager::indexOfWorld = 0;
    DungeonManager::indexOfDungeon = level;
    LoadGameScene();
    Object("_Main Camera").AddComponent<Announcements>();
    engine::GameObject& tutorial = Object("UI Root (2D)/Tutorial");
    // The scene's own controller goes at once, not at the end of the frame, so a lookup by type
    // finds the recorder that takes its place.
    engine::Object::DestroyImmediate(tutorial.GetComponent<TutorialController>());
    tutorial.AddComponent<TutorialSteps>();
    StepFrames(3);
  }
  engine::Vector3 Arrival() const {
    return bossRoom().transform()->Find("PlayerSpawnPoint")->position();
  }
  static constexpr float kFade = 0.5f;  // the scene's fade tween
};

TEST_F(TeleportTest, APlainLevelEndsAtTheExitRoom) {
  Play(1);
  const engine::Vector3 before = hero().transform()->position();
  PutHeroInto(teleportTrigger());
  StepFrames(2);
  EXPECT_TRUE(portal().loading);
  EXPECT_TRUE(LevelEnded());
  EXPECT_GE(SavedStars(), 1);
  EXPECT_EQ(Announcements::bossRoomEnter, 0);
  // The test itself moved the hero into the trigger, hence the change; the next check shows that
  // no teleport to the boss room followed.
  EXPECT_NE(hero().transform()->position(), before);
  EXPECT_NE(hero().transform()->position(), Arrival());
}

TEST_F(TeleportTest, ABossLevelFadesIntoTheBossRoomOnce) {
  Play(2);
  engine::Transform* map = Object("_MapCamera").transform();
  map->set_position({3.0f, 50.0f, 4.0f});
  PutHeroInto(teleportTrigger());
  StepFrames(2);
  EXPECT_TRUE(teleport().teleporting());
  EXPECT_TRUE(Object("UI Root (2D)/ScreenFade").activeSelf());
  // Leaving and entering again during the fade starts nothing more.
  PutHeroAt(exitRoom().transform()->position() + engine::Vector3{0.0f, 1.0f, -30.0f});
  StepFrames(2);
  PutHeroInto(teleportTrigger());
  StepFrames(2);
  // The fade's waits stand still while the game is paused.
  engine::Time::set_timeScale(0.0f);
  // Ten times the length of the fade, so a wait that ignored the time scale would surely have
  // finished.
  StepSeconds(5.0);
  EXPECT_NE(hero().transform()->position(), Arrival());
  engine::Time::set_timeScale(1.0f);
  StepSeconds(kFade);
  EXPECT_EQ(hero().transform()->position(), Arrival());
  // The map camera drops from height 50 to 0 and keeps its x and z.
  EXPECT_EQ(map->position(), (engine::Vector3{3.0f, 0.0f, 4.0f}));
  EXPECT_EQ(Announcements::bossRoomEnter, 1);
  // Step 1 came with the store's Next button.
  EXPECT_EQ(TutorialSteps::shown, std::vector<int32_t>{1});
  // The fade back takes another half second, and the extra 0.1 s covers the frames around it. Only
  // then does tutorial step 4 appear and the teleport become idle.
  StepSeconds(kFade + 0.1);
  EXPECT_EQ(TutorialSteps::shown, (std::vector<int32_t>{1, 4}));
  EXPECT_FALSE(teleport().teleporting());
  EXPECT_EQ(Announcements::bossRoomEnter, 1);
  // On a boss level the teleport leads to the portal and leaves ending the level to it.
  EXPECT_FALSE(portal().loading);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TeleportTest, TheClosedDoorKeepsTheHeroOutUntilTheBossDies) {
  Play(2);
  PutHeroInto(teleportTrigger());
  // Fading out and in again takes 1 s; the rest is margin, so that the hero is free to walk.
  StepSeconds(2 * kFade + 0.2);
  ASSERT_EQ(hero().transform()->position(), Arrival());
  const engine::Vector3 target = portalObject().transform()->position();
  // At up to 0.25 units a frame, 300 frames allow 75 units, so it should be the door that halts
  // the hero and not the frame count.
  WalkHeroTowards(target, 300);
  EXPECT_FALSE(portal().loading);
  EXPECT_FALSE(LevelEnded());
  // Stopped at the door, just short of the portal's trigger.
  const float doorZ = portalObject()
                          .transform()
                          ->Find("door/leaf")
                          ->gameObject()
                          ->GetComponent<engine::Collider>()
                          ->bounds()
                          .min()
                          .z;
  EXPECT_LT(hero().transform()->position().z, doorZ);
  // The lower bound proves that the hero did reach the door and was not held up earlier on the
  // way.
  EXPECT_GT(hero().transform()->position().z, doorZ - 1.0f);

  Object("Dungeon").SendMessage("UnlockPortalExitRoom");
  // The walk resumes 1.1 s after the unlock message, leaving the door time to give way.
  StepSeconds(1.1);
  WalkHeroTowards(target, 120);
  EXPECT_TRUE(portal().loading);
  EXPECT_TRUE(LevelEnded());
}

TEST_F(TeleportTest, ADoorThatWasNeverClosedLetsTheHeroThrough) {
  // A level without a boss in the pool: the hub never closes the portal.
  Play(1);
  EXPECT_FALSE(portalObject()
                   .transform()
                   ->Find("door/leaf")
                   ->gameObject()
                   ->GetComponent<engine::Collider>()
                   ->enabled());
  // The teleport of a plain level ends the level at once, so the hero is placed in the boss room
  // directly to try the door.
  PutHeroAt(Arrival());
  StepFrames(1);
  WalkHeroTowards(portalObject().transform()->position(), 300);
  EXPECT_TRUE(portal().loading);
  EXPECT_TRUE(LevelEnded());
}

TEST_F(TeleportTest, APlainLevelEndsWithOnlyTheHeroAndTheBossRoom) {
  DungeonManager::indexOfWorld = 0;
  DungeonManager::indexOfDungeon = 1;
  LoadGameScene();
  // Both objects are switched off before the first frame, so they are already out of reach when
  // the teleport looks for them. Play would step frames too early for that.
  Object("UI Root (2D)/ScreenFade").SetActive(false);
  Object("_MapCamera").SetActive(false);
  StepFrames(3);
  EXPECT_THAT(Warnings(), ::testing::Contains("BossTeleport: missing _MapCamera, ScreenFade"));
  PutHeroInto(teleportTrigger());
  StepFrames(2);
  EXPECT_TRUE(LevelEnded());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TeleportTest, APortalWithoutItsManagerStillEndsTheLevel) {
  Play(1);
  // The level's own portal has already started with its manager. Renaming the manager affects only
  // a portal that starts later, such as the one in the second boss room made here.
  Object("Dungeon").set_name("Elsewhere");
  engine::GameObject* room = engine::Instantiate(*engine::Resources::Load(LevelPieces::kBossRoom));
  StepFrames(1);
  EXPECT_THAT(Warnings(), ::testing::Contains("NextLevel: missing Dungeon"));
  NextLevel* lone = room->transform()->Find("_portal")->gameObject()->GetComponent<NextLevel>();
  // With no manager to answer, the completion time stays at zero.
  EXPECT_EQ(lone->levelCompletionTime, 0.0f);
  Globals::levelTotalEnemies = 0;
  Globals::levelKills = 0;
  lone->gameObject()->SendMessage("EndLevel");
  EXPECT_TRUE(LevelEnded());
  // The end of the level is still recorded, while the star count for this level reads 0.
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace flow_test
