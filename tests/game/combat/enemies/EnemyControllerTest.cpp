// The enemy's set-up, its state guard, perception, steering, breadcrumbs and
// attacks, on the installed templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/combat/enemies/EnemyBehaviour.h"
#include "game/combat/enemies/EnemyConfig.h"
#include "game/combat/enemies/EnemyLifeBar.h"
#include "game/combat/enemies/EnemyRagdollController.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/combat/enemies/enemy01.h"
#include "game/core/Constants.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using EnemyControllerTest = EnemyFixture;

// Expected life is health times 0.63, or times 1.25 for a boss, and then times 2.5 with tutorial
// items. From 100 that gives 63 and 125, then 157.5 and 312.5. The boss factor replaces the
// ordinary one, while the tutorial factor stacks on either.
TEST_F(EnemyControllerTest, SetUpLifeFollowsTheBossAndTutorialMultipliers) {
  struct Case {
    bool boss;
    bool tutorialItems;
    float life;
  };
  for (const Case& c : std::vector<Case>{{false, false, 63.0f},
                                         {true, false, 125.0f},
                                         {false, true, 157.5f},
                                         {true, true, 312.5f}}) {
    Constants::tutorialItemEquiped = c.tutorialItems;
    engine::GameObject* prefab = engine::Resources::Load("Prefabs/skeleton");
    engine::GameObject* copy = engine::Instantiate(*prefab);
    // Health, and isBoss below, must be set before the "Init" message, which works out life from
    // them.
    copy->GetComponent<EnemyConfig>()->health = 100.0f;
    enemy01* enemy = copy->GetComponent<enemy01>();
    enemy->isBoss = c.boss;
    copy->SendMessage("Init");
    EXPECT_FLOAT_EQ(enemy->life, c.life) << c.boss << c.tutorialItems;
    EXPECT_FLOAT_EQ(enemy->maxLife, c.life);
    EXPECT_EQ(enemy->armor, copy->GetComponent<EnemyConfig>()->armor + 1.0f);
  }
  // The flag is static and the last case leaves it true, so later tests would get enemies with 2.5
  // times the life.
  Constants::tutorialItemEquiped = false;
}

TEST_F(EnemyControllerTest, TheHitWindowEndsAtHalfTheCycleUnlessTheTemplateSetsIt) {
  enemy01* computed = Spawn("skeleton");
  // Comes to 1.5 seconds, so the computed window ends at 0.75. The 0.6 set below differs from
  // that, which shows that Init leaves a preset value alone.
  const float cycle = 1.0f / 1.0f + 0.5f;  // "attack1" over its speed, plus the delay
  EXPECT_FLOAT_EQ(computed->attackTime, cycle);
  EXPECT_FLOAT_EQ(computed->halfAttackTime, cycle * 0.5f);
  engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load("Prefabs/skeleton"));
  copy->GetComponent<enemy01>()->halfAttackTime = 0.6f;
  copy->SendMessage("Init");
  EXPECT_FLOAT_EQ(copy->GetComponent<enemy01>()->halfAttackTime, 0.6f);
}

TEST_F(EnemyControllerTest, TheStateGuardKeepsSwingsAndDeaths) {
  enemy01* enemy = Spawn("skeleton");
  enemy->ChangeState(STATE::ATTACK);
  // ChangeState itself starts the swing, with no frame stepped. The refusal of WALK below depends
  // on this flag.
  ASSERT_TRUE(enemy->attackStarted);
  enemy->ChangeState(STATE::WALK);
  EXPECT_EQ(enemy->state, STATE::ATTACK);  // a walk waits for the swing
  enemy->ChangeState(STATE::HIT);
  EXPECT_EQ(enemy->state, STATE::HIT);  // a hit cuts it short
  // Set by hand to stand for the pause after a swing; while it holds, ATTACK_IDLE must not give
  // way to WALK.
  enemy->afterAttackDelayed = true;
  enemy->ChangeState(STATE::ATTACK_IDLE);
  enemy->ChangeState(STATE::WALK);
  EXPECT_EQ(enemy->state, STATE::ATTACK_IDLE);
  enemy->ChangeState(STATE::DYING);
  // Once dying, an enemy may go on to DEAD but not back to any of these. The refused changes must
  // not touch previousState either, which is still DYING after the last step, and reaching DEAD
  // switches the object off.
  for (STATE refused : {STATE::IDLE, STATE::HIT, STATE::WALK, STATE::SPAWN2}) {
    enemy->ChangeState(refused);
    EXPECT_EQ(enemy->state, STATE::DYING);
  }
  enemy->ChangeState(STATE::DEAD);
  EXPECT_EQ(enemy->state, STATE::DEAD);
  EXPECT_EQ(enemy->previousState, STATE::DYING);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

TEST_F(EnemyControllerTest, AnIdleEnemyWakesOnlyStrictlyInsideItsVision) {
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 20));
  enemy->visionRadius = 20.0f;
  StepSeconds(1.1);  // the spawn wait
  ASSERT_EQ(enemy->state, STATE::IDLE);
  StepSeconds(0.5);
  EXPECT_EQ(enemy->state, STATE::IDLE);
  // At z = 20 with a radius of 20 the enemy sits right on the edge, where it must stay idle.
  // Moving the hero to z = 0.01 makes the distance 19.99, just inside.
  hero->transform()->set_position(engine::Vector3(0, 0, 0.01f));
  StepFrames(2);
  EXPECT_EQ(enemy->state, STATE::WALK);
}

TEST_F(EnemyControllerTest, AnEnemyFacingAwayTurnsAndClosesInToAttack) {
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 8));
  // With zero angles the enemy faces along +z, away from the hero, so it has to turn about half a
  // circle before it can close in.
  enemy->transform()->set_eulerAngles(engine::Vector3::zero());  // back to the hero
  EXPECT_TRUE(StepUntil([&] { return enemy->state == STATE::ATTACK; }, 6.0));
  EXPECT_LT(
      engine::Vector3::Distance(enemy->transform()->position(), hero->transform()->position()),
      enemy->attackDistance);
}

TEST_F(EnemyControllerTest, TheNoTurnBandBehindCountsAsFacing) {
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 1));
  enemy->transform()->set_eulerAngles(engine::Vector3(0, 177.5f, 0));
  const engine::Vector3 before = enemy->transform()->eulerAngles();
  // The hero straight behind, within the 177 to 178 degree band: no turn, and 0.
  enemy->transform()->set_eulerAngles(engine::Vector3(0, 2.5f, 0));
  // From z = 1 the origin lies at a yaw of 180 degrees, and the enemy faces 2.5, so the angle
  // between them is 177.5. angleAbs keeps whole degrees, hence 177, and the 0 returned reads as
  // already facing the target.
  EXPECT_EQ(enemy->RotateTowardsPosition(engine::Vector3::zero(), 20.0f), 0.0f);
  EXPECT_EQ(enemy->angleAbs, 177);
  (void)before;
}

TEST_F(EnemyControllerTest, BreadcrumbsQueueAndLeadBackToTheHero) {
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 40));
  // Waits out the spawn, so that the first crumb meets an enemy that is ready to walk.
  StepSeconds(1.1);
  engine::Transform* first = engine::GameObject::Create("crumb1")->transform();
  engine::Transform* second = engine::GameObject::Create("crumb2")->transform();
  first->set_position(engine::Vector3(0, 0, 38));
  second->set_position(engine::Vector3(0, 0, 36));
  enemy->PlayerWayPoint(first);
  EXPECT_EQ(enemy->state, STATE::WALK);
  EXPECT_TRUE(enemy->goingToWayPoint);
  enemy->PlayerWayPoint(second);
  // The first crumb became the target directly, so the queue holds just the second. Reaching the
  // first makes the second the target, and when the queue runs out the hero becomes the target
  // again.
  EXPECT_EQ(enemy->wayPoints.size(), 1u);
  EXPECT_TRUE(StepUntil([&] { return enemy->target.get() == second; }, 3.0));
  EXPECT_TRUE(StepUntil([&] { return !enemy->goingToWayPoint; }, 3.0));
  EXPECT_EQ(enemy->target.get(), hero->transform());
}

TEST_F(EnemyControllerTest, ADragonSwingsOnlyItsFirstClipAndOneRoutineRuns) {
  enemy01* enemy = Spawn("goblin_shaman", engine::Vector3(0, 0, 3));
  const float attack3Speed = enemy->myAnimation->GetState("attack3")->speed();
  // Thirty rounds give another clip plenty of chances to turn up if one could be picked.
  for (int i = 0; i < 30; ++i) {
    enemy->ChangeState(STATE::ATTACK);
    EXPECT_TRUE(enemy->myAnimation->IsPlaying("attack1"));
    // No frame runs inside this loop to finish the swing, so it is ended by hand before leaving
    // ATTACK.
    enemy->attackStarted = false;
    enemy->ChangeState(STATE::IDLE);
  }
  EXPECT_EQ(enemy->myAnimation->GetState("attack3")->speed(), attack3Speed);
  enemy01* melee = Spawn("skeleton", engine::Vector3(0, 0, 3));
  melee->ChangeState(STATE::ATTACK);
  const float start = melee->attackStart;
  // Lets the clock move on; within the same frame a restarted swing could record the same start
  // time and go unnoticed.
  StepFrames(1);
  melee->ChangeState(STATE::ATTACK);  // no second routine, no second swing
  EXPECT_EQ(melee->attackStart, start);
}

TEST_F(EnemyControllerTest, AReusedEnemyStartsCleanAndAttacksAgain) {
  // Recycled mid-swing by the pool, then set up for another room.
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 1.5f));
  StepSeconds(1.1);
  ASSERT_TRUE(StepUntil([&] { return enemy->attackStarted; }, 3.0));
  engine::Transform* crumb = engine::GameObject::Create("crumb")->transform();
  // Makes the enemy look already on its way to a crumb, so that the next one is queued instead of
  // becoming the target. Init then has a queue to clear.
  enemy->goingToWayPoint = true;
  enemy->PlayerWayPoint(crumb);
  ASSERT_FALSE(enemy->wayPoints.empty());
  enemy->ChangeState(STATE::DYING);
  enemy->ChangeState(STATE::DEAD);
  // The attack flag outlives death, so this confirms there is something stale for Init to reset.
  ASSERT_TRUE(enemy->isAttacking);
  enemy->gameObject()->SetActive(true);
  enemy->Init();
  EXPECT_FALSE(enemy->isAttacking);
  EXPECT_FALSE(enemy->attackStarted);
  EXPECT_TRUE(enemy->wayPoints.empty());
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(enemy->characterController.get(),
                                                   hero->GetComponent<engine::Collider>()));
  // Cleared fields alone don't prove that the enemy works, so it must also hurt the hero again
  // within five seconds.
  const float before = HeroLife();
  EXPECT_TRUE(StepUntil([&] { return HeroLife() < before; }, 5.0));
}

TEST_F(EnemyControllerTest, OneLifeBarPerEnemyWhateverRunsInit) {
  enemy01* enemy = Spawn("skeleton");
  // Passing true counts inactive bars as well, so a hidden duplicate would be noticed.
  auto bars = [] {
    return engine::GameObject::Find("UI Root (2D)")
        ->GetComponentsInChildren<EnemyLifeBar>(true)
        .size();
  };
  StepFrames(1);
  // A baseline rather than a fixed 1, so bars already under the UI root don't matter.
  const size_t one = bars();
  // Without its behaviour the enemy sets itself up again every frame.
  engine::Object::DestroyImmediate(enemy->GetComponent<EnemyBehaviour>());
  // The enemy's own field is cleared along with the component, since a null behaviour is what
  // makes it set itself up again and log the warning. If each Init added a bar, five frames would
  // show it.
  enemy->behaviour = nullptr;
  StepFrames(5);
  EXPECT_EQ(bars(), one);
  EXPECT_THAT(Warnings(), ::testing::Contains("behaviour is null on Game Object:skeleton(Clone)"));
  // The pool destroys an enemy short of dying: its bar goes with it.
  engine::Object::Destroy(enemy->gameObject());
  StepFrames(2);
  EXPECT_EQ(bars(), one - 1);
}

TEST_F(EnemyControllerTest, ABadTemplateIsNamedNotCrashedOn) {
  engine::GameObject* bare = engine::GameObject::Create("bare");
  bare->AddComponent<enemy01>();
  bare->SendMessage("Init");
  EXPECT_THAT(Errors(), ::testing::Contains(::testing::HasSubstr("\"bare\": field \"conf\"")));
  // Drops the errors from the bare object, so the next check sees just those of the orc.
  ClearLog();
  engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load("Prefabs/orc"));
  // The orc has one extra renderer and one hit material, so emptying this list gives the lengths
  // 1, 0 and 1 in the message.
  copy->GetComponent<enemy01>()->extraMats.clear();
  copy->SendMessage("Init");
  EXPECT_THAT(
      Errors(),
      ::testing::Contains(::testing::HasSubstr(
          "\"extraRenderers\", \"extraMats\" and \"extraHitMats\" differ in length (1, 0, 1)")));
  // The hit starts a flash on an enemy whose material lists don't match. Nothing is asserted
  // afterwards: getting through the 0.3 seconds is the check.
  copy->SendMessage("Hit",
                    DamageInfo(1.0f, DamageInfo::ATTACK_TYPE::WEAPON, engine::Vector2::zero()));
  StepSeconds(0.3);  // the flash runs over what it has
}

}  // namespace
}  // namespace enemy_test
