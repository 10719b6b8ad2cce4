// Room spawners: their waits, positions, quotas, kills, recycling and the boss.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/enemy01.h"
#include "game/core/hub/Globals.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

class EnemySpawnPointTest : public EnemyFixture {
 protected:
  // A room of `count` enemies of one skeleton group, three spawn positions,
  // its marker beside it, away from the hero until `Enter`.
  EnemySpawnPoint* Room(int32_t count, float x = 0.0f, int positions = 3) {
    engine::GameObject* room = engine::GameObject::Create("room");
    room->transform()->set_position(engine::Vector3(x, 0, 100));
    engine::GameObject* marker = engine::GameObject::Create("_map");
    marker->transform()->SetParent(room->transform(), false);
    marker->AddComponent<engine::Renderer>();
    engine::GameObject* go = engine::GameObject::Create("_spawner");
    go->set_tag("LogicCollider");
    go->transform()->SetParent(room->transform(), false);
    go->AddComponent<engine::SphereCollider>()->set_isTrigger(true);
    go->GetComponent<engine::SphereCollider>()->set_radius(8.0f);
    auto* point = go->AddComponent<EnemySpawnPoint>();
    point->enemyQt = count;
    point->enemyType1 = true;
    for (int k = 0; k < positions; ++k) {
      engine::GameObject* at = engine::GameObject::Create("spawnPoint" + std::to_string(k));
      at->transform()->SetParent(go->transform(), false);
      at->transform()->set_localPosition(engine::Vector3(static_cast<float>(k) * 2.0f, 0, 0));
      point->spawnPoints.emplace_back(at);
    }
    Pool({"skeleton"});
    StepFrames(1);
    return point;
  }
  // The level's pool: one group per template, four of each.
  void Pool(const std::vector<std::string>& groups) {
    hub().UnloadEnemies();
    for (const std::string& name : groups) {
      Globals::Slots instances;
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load("Prefabs/" + name));
        copy->SetActive(false);
        instances.emplace_back(copy);
      }
      hub().enemiesPool.push_back({instances});
    }
  }
  void Enter(EnemySpawnPoint* point) {
    hero->transform()->set_position(point->transform()->position());
  }
  int Active() const {
    int n = 0;
    for (const auto& slot : Globals::enemies) n += slot && slot->activeSelf() ? 1 : 0;
    return n;
  }
  bool Cleared(EnemySpawnPoint* point) const {
    return point->mapIndicator->GetComponent<engine::Renderer>()->sharedMaterial() ==
           EnemySpawnPoint::alternateMaterial;
  }
};

TEST_F(EnemySpawnPointTest, StartFixesTheTotalsAndTheGroups) {
  const int32_t before = Globals::levelTotalEnemies;
  EnemySpawnPoint* point = Room(5);
  EXPECT_EQ(point->totalEnemyQt, 5);
  EXPECT_EQ(point->maxRoomEnemies, 20);
  EXPECT_EQ(Globals::levelTotalEnemies, before + 5);
  EXPECT_EQ(point->enemyType, std::vector<int32_t>{0});
  EXPECT_TRUE(point->mapIndicator->activeSelf());
  EXPECT_NE(EnemySpawnPoint::alternateMaterial, nullptr);
}

TEST_F(EnemySpawnPointTest, SpawnsWaitBetweenTheBoundsAndTakeThePositionsInTurn) {
  EnemySpawnPoint* point = Room(6);
  Enter(point);
  std::vector<float> times;
  int seen = 0;
  const float entered = engine::Time::time();
  for (int frame = 0; frame < 60 * 12 && seen < 4; ++frame) {
    StepFrames(1);
    for (; Active() > seen; ++seen) times.push_back(engine::Time::time());
  }
  ASSERT_EQ(times.size(), 4u);
  float last = entered;
  for (float t : times) {
    EXPECT_GE(t - last, 0.125f - 1.0f / 60.0f);
    EXPECT_LE(t - last, 1.249f + 2.0f / 60.0f);
    last = t;
  }
  EXPECT_EQ(point->currentSpawnPoint, 1);  // 0, 1, 2, 0 taken
  EXPECT_EQ(point->enemyQt, 2);
}

TEST_F(EnemySpawnPointTest, ARoomOfNoEnemiesIsClearedOnEntry) {
  EnemySpawnPoint* point = Room(0);
  EXPECT_FALSE(Cleared(point));
  Enter(point);
  StepFrames(3);
  EXPECT_TRUE(Cleared(point));
  EXPECT_EQ(Active(), 0);
}

TEST_F(EnemySpawnPointTest, ARefusedSpawnCostsNoQuota) {
  EnemySpawnPoint* point = Room(3);
  Globals::paused = true;
  Enter(point);
  StepSeconds(3.0);
  EXPECT_EQ(point->enemyQt, 3);
  Globals::paused = false;
  StepSeconds(5.0);
  EXPECT_EQ(point->enemyQt, 0);
}

TEST_F(EnemySpawnPointTest, KillsClearTheRoomAndRecyclingRefillsTheQuota) {
  EnemySpawnPoint* point = Room(2);
  point->EnemyKilled();
  EXPECT_FALSE(Cleared(point));
  point->enemyQt = 0;
  point->EnemyReused();
  EXPECT_EQ(point->enemyQt, 1);  // total minus killed: the living one is due again
  point->EnemyKilled();
  EXPECT_TRUE(Cleared(point));
}

TEST_F(EnemySpawnPointTest, AnUnseenEnemyOfAnotherRoomGivesItselfBack) {
  EnemySpawnPoint* mine = Room(2);
  EnemySpawnPoint* other = Room(2, 50.0f);
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 50), mine);
  mine->enemyQt = 0;
  enemy->mainRenderer->set_forcedVisibility(true);
  enemy->EnemyReuse(other);
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  enemy->EnemyReuse(mine);
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  enemy->mainRenderer->set_forcedVisibility(false);
  enemy->EnemyReuse(other);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_EQ(mine->enemyQt, 2);
}

TEST_F(EnemySpawnPointTest, TheBossRoomBringsItsBossWithNoQuotaAndOnlyOnce) {
  hub().PreloadBoss("boss_gravekeeper");
  EnemySpawnPoint* first = Room(0);
  EnemySpawnPoint* second = Room(0, 50.0f);
  first->bossAvailable = second->bossAvailable = true;
  Enter(first);
  ASSERT_TRUE(StepUntil([&] { return hub().bossPool->activeSelf(); }, 2.0));
  EXPECT_FALSE(first->bossAvailable);
  EXPECT_FALSE(second->bossAvailable);
  EXPECT_EQ(hub().bossPool->GetComponent<enemy01>()->enemySpawnPoint.get(), first);
  // Once killed, no spawner brings it back.
  hub().bossPool->GetComponent<enemy01>()->ChangeState(STATE::DEAD);
  Enter(second);
  StepSeconds(3.0);
  EXPECT_FALSE(hub().bossPool->activeSelf());
}

TEST_F(EnemySpawnPointTest, AnArcherInsideTheRoomHitsTheHero) {
  EnemySpawnPoint* point = Room(1);
  Pool({"skeleton_archer"});
  Enter(point);
  hero->transform()->Translate(engine::Vector3(0, 0, -6));
  const float before = HeroLife();
  EXPECT_TRUE(StepUntil([&] { return HeroLife() < before; }, 10.0));
}

}  // namespace
}  // namespace enemy_test
