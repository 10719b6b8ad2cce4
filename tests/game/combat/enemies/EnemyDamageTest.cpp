// Hits, kills and their counters, the death with its ragdoll push, and drops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/combat/enemies/EnemyConfig.h"
#include "game/combat/enemies/EnemyLifeBar.h"
#include "game/combat/enemies/EnemyRagdollController.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/CameraShake.h"
#include "game/combat/hero/Pickup.h"
#include "game/combat/hero/TextOverlay.h"
#include "game/core/hub/Globals.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/widgets/Localization.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using ::testing::Contains;

DamageInfo Sword(float damage) {
  return DamageInfo(damage, DamageInfo::ATTACK_TYPE::WEAPON, false, engine::Vector2(225, 80));
}

// The first seed whose first draw from 0 to 99 is `value`.
int32_t SeedDrawing(int32_t value) {
  for (int32_t seed = 0;; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::Range(0, 100) == value) return seed;
  }
}

// Notes that the exit portal was asked to open.
class PortalProbe : public engine::Behaviour {
  ENGINE_COMPONENT(PortalProbe, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"UnlockPortalExitRoom", &PortalProbe::UnlockPortalExitRoom}});
  }
  void UnlockPortalExitRoom() { ++asked; }
  int asked = 0;
};

class EnemyDamageTest : public EnemyFixture {
 protected:
  enemy01* Skeleton() {
    enemy01* enemy = Spawn("skeleton");
    StepFrames(1);
    return enemy;
  }
};

TEST_F(EnemyDamageTest, DamageGoesThroughArmourAndIsCapped) {
  struct Case {
    float damage;
    float loss;
  };
  // The skeleton's armour is its config's 1 plus 1.
  for (const Case& c : std::vector<Case>{{1.0f, 0.0f}, {2.0f, 0.0f}, {12.0f, 10.0f}}) {
    enemy01* enemy = Skeleton();
    const float before = enemy->life;
    CameraShake* shake = CameraShake::instance();
    ASSERT_NE(shake, nullptr);
    ASSERT_FALSE(shake->isShaking());
    enemy->gameObject()->SendMessage("Hit", Sword(c.damage));
    EXPECT_FLOAT_EQ(before - enemy->life, c.loss) << c.damage;
    // Bar, flash and shake come even for no loss.
    EXPECT_TRUE(enemy->enemyLifeBar->activeSelf());
    EXPECT_EQ(enemy->mainRenderer->sharedMaterial(), enemy->mainHitMat);
    EXPECT_TRUE(shake->isShaking());
    EXPECT_EQ(enemy->state, STATE::HIT);
    StepSeconds(0.6);
    EXPECT_EQ(enemy->mainRenderer->sharedMaterial(), enemy->mainMat);
    EXPECT_EQ(enemy->state, STATE::WALK);
  }
  enemy01* enemy = Skeleton();
  enemy->life = enemy->maxLife = 5000.0f;
  enemy->gameObject()->SendMessage("Hit", Sword(9000.0f));
  EXPECT_FLOAT_EQ(enemy->life, 4000.0f);
}

TEST_F(EnemyDamageTest, AnExactKillCountsOnceInEveryCounterOfItsMode) {
  struct Case {
    GAME_MODE mode;
    bool counted;  // achievements and the daily challenge
  };
  for (const Case& c : std::vector<Case>{{GAME_MODE::DUNGEON, true}, {GAME_MODE::ARCADE, false}}) {
    Globals::gameMode = c.mode;
    ChallengeManager::type = ChallengeManager::ChallengeType::MonstersKilled;
    ChallengeManager::counter = 0;
    const int32_t kills = AchievementsManager::instance->GetKeyValue("MonsterKillCount");
    const int32_t score = Globals::score;
    events_.increments.clear();
    engine::GameObject* spawner = engine::GameObject::Create("spawner");
    engine::GameObject::Create("_map")->transform()->SetParent(spawner->transform());
    auto* point = spawner->AddComponent<EnemySpawnPoint>();
    point->enemyQt = 1;
    StepFrames(1);
    enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 5), point);
    StepFrames(1);
    // Two killing hits in one frame: the second finds it dying.
    enemy->gameObject()->SendMessage("Hit", Sword(enemy->life + enemy->armor));
    enemy->gameObject()->SendMessage("Hit", Sword(enemy->life + enemy->armor));
    EXPECT_EQ(enemy->life, 0.0f);
    EXPECT_EQ(enemy->state, STATE::DYING);
    EXPECT_EQ(Globals::score, score + 1);
    EXPECT_EQ(AchievementsManager::instance->GetKeyValue("MonsterKillCount"),
              kills + (c.counted ? 1 : 0));
    EXPECT_EQ(ChallengeManager::counter, c.counted ? 1 : 0);
    EXPECT_THAT(events_.increments, Contains(std::make_pair(PlayEvents::eventKillMonsters, 1)));
    EXPECT_EQ(events_.increments.size(), 1u);
    EXPECT_EQ(point->killedEnemyQt, c.mode == GAME_MODE::DUNGEON ? 1 : 0);
    StepSeconds(4.0);
    EXPECT_EQ(enemy->state, STATE::DEAD);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->enemyLifeBar);
  }
}

TEST_F(EnemyDamageTest, AHitWithoutReactionNeverInterruptsASwing) {
  enemy01* knight = Spawn("dark_knight", engine::Vector3(0, 0, 1.5f));
  StepSeconds(1.1);
  ASSERT_TRUE(StepUntil([&] { return knight->attackStarted; }, 3.0));
  knight->gameObject()->SendMessage("Hit", Sword(20.0f));
  EXPECT_EQ(knight->state, STATE::ATTACK);
  EXPECT_TRUE(knight->attackStarted);
  // A skill always staggers.
  knight->gameObject()->SendMessage(
      "Hit", DamageInfo(20.0f, DamageInfo::ATTACK_TYPE::SKILL, engine::Vector2::zero()));
  EXPECT_EQ(knight->state, STATE::HIT);
}

TEST_F(EnemyDamageTest, TheDarkKnightNeverStaggersUnderTheSword) {
  enemy01* knight = Spawn("dark_knight", engine::Vector3(0, 0, 6));
  StepSeconds(1.1);
  for (int i = 0; i < 10; ++i) {
    knight->gameObject()->SendMessage("Hit", Sword(12.0f));
    EXPECT_NE(knight->state, STATE::HIT);
    StepSeconds(0.3);
  }
}

TEST_F(EnemyDamageTest, ABossIsNeverPushedAndSkillsNeverShake) {
  enemy01* boss = Spawn("boss_gravekeeper");
  StepFrames(1);
  boss->gameObject()->SendMessage(
      "Hit", DamageInfo(5.0f, DamageInfo::ATTACK_TYPE::SKILL, true, engine::Vector2::zero()));
  EXPECT_FALSE(boss->allowPushBack);
  EXPECT_FALSE(CameraShake::instance()->isShaking());
  enemy01* goblin = Spawn("goblin");
  goblin->gameObject()->SendMessage("Hit", Sword(5.0f));
  EXPECT_TRUE(goblin->allowPushBack);  // its config pushes on every hit
}

TEST_F(EnemyDamageTest, ABossDeathOpensThePortalAndScattersItsChests) {
  auto* portal = engine::GameObject::Find("Dungeon")->AddComponent<PortalProbe>();
  enemy01* boss = Spawn("boss_lich", engine::Vector3(0, 0, 5));
  StepFrames(1);
  const int32_t drops = SeedDrawing(50);  // the boss chest's draw: 50 drops it
  (void)drops;
  boss->gameObject()->SendMessage("Hit", Sword(boss->life + boss->armor));
  EXPECT_EQ(portal->asked, 1);
  EXPECT_EQ(hub().textOverlay->GetComponent<TextOverlay>()->text(),
            Localization::Get("STR_BOSS_ROOM_END"));
  EXPECT_TRUE(Globals::bossChest->activeSelf());
  EXPECT_EQ(Globals::bossChest->GetComponent<Pickup>()->m_amount, boss->conf->dropAmountBoss);
  // Bonus chests: the first after 0.42 s, then one every 0.21 s.
  auto out = [] {
    int n = 0;
    for (const auto& chest : Globals::chests) n += chest && chest->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(out(), 0);
  StepSeconds(0.40);
  EXPECT_EQ(out(), 0);
  StepSeconds(0.05);
  EXPECT_EQ(out(), 1);
  StepSeconds(0.21);
  EXPECT_EQ(out(), 2);
  StepSeconds(2.0);
  EXPECT_GE(out(), 5);
  EXPECT_LE(out(), 9);
  ASSERT_TRUE(StepUntil([&] { return boss->state == STATE::DEAD; }, 5.0));
}

TEST_F(EnemyDamageTest, ABossChestIsMissedAboveFifty) {
  for (int32_t draw : {50, 51}) {
    Globals::bossChest->SetActive(false);
    enemy01* boss = Spawn("boss_gravekeeper");
    engine::Random::InitState(SeedDrawing(draw));
    boss->DropChest(Globals::GetChest(true), true);
    EXPECT_EQ(Globals::bossChest->activeSelf(), draw == 50) << draw;
  }
}

TEST_F(EnemyDamageTest, TheKillingPushLeavesTheForcePointOrFollowsTheHero) {
  struct Case {
    engine::Vector3 forcePoint;
    bool awayFromPoint;
  };
  for (const Case& c : std::vector<Case>{{engine::Vector3::zero(), false},
                                         {engine::Vector3(3, 0, 5), true},
                                         {engine::Vector3(0, 0, 5), true}}) {
    enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 5));
    StepFrames(1);
    auto* ragdoll = enemy->GetComponent<EnemyRagdollController>();
    engine::Rigidbody* hip = ragdoll->m_partToApplyForce.get();
    DamageInfo kill = Sword(10000.0f);
    kill.forcePoint = c.forcePoint;
    enemy->gameObject()->SendMessage("Hit", kill);
    StepFrames(3);
    const engine::Vector3 v = hip->velocity();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    if (c.forcePoint == engine::Vector3::zero()) {
      EXPECT_GT(v.z, 0.0f);  // the hero faces +z
    } else if (c.forcePoint.x != 0.0f) {
      EXPECT_LT(v.x, 0.0f);
    }
    EXPECT_FALSE(hip->isKinematic());
    StepSeconds(2.6);
    EXPECT_TRUE(hip->isKinematic());
  }
}

}  // namespace
}  // namespace enemy_test
