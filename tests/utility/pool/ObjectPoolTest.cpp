/*
 * Checks a pool that reuses copies of a template object instead of creating and destroying them.
 * The first spawn makes a container with one child per template, and the copies live below that
 * child. Spawning activates a copy and despawning hides it, and each pool-aware component is told
 * through OnSpawn or OnDespawn, which the test components write to a shared list. Templates
 * without such a component are copied outside any pool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/pool/AbsPoolableGO.h"
#include "utility/pool/IPoolable.h"
#include "utility/pool/ObjectPool.h"

namespace utility_test {
namespace {

using Brumel::AbsPoolableGO;
using Brumel::DebugU;
using Brumel::ObjectPool;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Static, so components made by the pool can reach it without a link to the test. It outlives each
// test, which is why the fixture clears it first.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class PooledBullet : public AbsPoolableGO {
  ENGINE_COMPONENT(PooledBullet, Brumel::AbsPoolableGO)

 public:
  void OnSpawn() override { Calls().push_back("bullet spawn"); }
  void OnDespawn() override { Calls().push_back("bullet despawn"); }
};

// Pool-aware through the interface alone, to show that callbacks also reach components that do not
// derive from AbsPoolableGO.
class SpawnTracker : public engine::Behaviour, public Brumel::IPoolable {
  ENGINE_COMPONENT(SpawnTracker, engine::Behaviour)

 public:
  void OnSpawn() override { Calls().push_back("tracker spawn"); }
  void OnDespawn() override { Calls().push_back("tracker despawn"); }
};

class PlainMarker : public engine::Behaviour {
  ENGINE_COMPONENT(PlainMarker, engine::Behaviour)
};

class ObjectPoolTest : public testing_support::RuntimeFixture {
 protected:
  ObjectPoolTest() {
    Calls().clear();
    engine::SceneManager::RegisterScene("next", [] {});
    GameObject* templateObject = GameObject::Create("Bullet");
    // The order of these two components matters: callbacks run in component order and the expected
    // lists name the bullet first.
    bullet = templateObject->AddComponent<PooledBullet>();
    templateObject->AddComponent<SpawnTracker>();
    // The template is inactive, so a spawned object being active shows that Spawn switched it on.
    templateObject->SetActive(false);
  }

  Ref<PooledBullet> bullet;
};

TEST_F(ObjectPoolTest, FirstSpawnMakesContainerPoolAndOneInstance) {
  GameObject* spawned =
      ObjectPool::Spawn(bullet->gameObject(), Vector3(1, 2, 3), Quaternion::identity());
  ASSERT_NE(spawned, nullptr);
  GameObject* container = GameObject::Find("_ObjectPools");
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->children().size(), 1u);
  GameObject* poolObject = container->children()[0].get();
  EXPECT_EQ(poolObject->name(), "Bullet");
  ASSERT_EQ(poolObject->children().size(), 1u);
  EXPECT_EQ(poolObject->children()[0].get(), spawned);
  EXPECT_TRUE(spawned->activeSelf());
  EXPECT_EQ(spawned->transform()->position(), Vector3(1, 2, 3));
  // The pool was made through the template's GameObject and is found through its component, so
  // both lead to the same pool.
  EXPECT_TRUE(ObjectPool::instance()->HasPool(bullet.get()));
  // Every pool-aware component hears of it, in component order.
  EXPECT_THAT(Calls(), ElementsAre("bullet spawn", "tracker spawn"));
}

TEST_F(ObjectPoolTest, DespawnedInstanceIsReused) {
  PooledBullet* first = ObjectPool::Spawn(bullet.get());
  ObjectPool::Despawn(first);
  EXPECT_FALSE(first->activeSelf());
  // With one instance in the pool the cursor is back at it, so it is reused and placed anew.
  PooledBullet* second = ObjectPool::Spawn(bullet.get(), Vector3(5, 0, 0), Quaternion::identity());
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->transform()->position(), Vector3(5, 0, 0));
  EXPECT_THAT(Calls(), ElementsAre("bullet spawn", "tracker spawn", "bullet despawn",
                                   "tracker despawn", "bullet spawn", "tracker spawn"));
}

TEST_F(ObjectPoolTest, PoolGrowsWhenTheInstanceAtTheCursorIsInUse) {
  PooledBullet* a = ObjectPool::Spawn(bullet.get());
  PooledBullet* b = ObjectPool::Spawn(bullet.get());
  EXPECT_NE(a, b);
  auto* pool = ObjectPool::instance()->GetPool(bullet.get());
  EXPECT_EQ(pool->m_len, 2);
  // Cursor is back at a (in use); b is free but not looked at.
  ObjectPool::Despawn(b);
  // Spawn looks at one slot, then grows. After a and b the cursor has wrapped to slot 0, where a
  // is still active, so a third instance is made although b in slot 1 is idle.
  PooledBullet* c = ObjectPool::Spawn(bullet.get());
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pool->m_len, 3);
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(ObjectPoolTest, DespawnAllPutsEveryInstanceBackWithoutDestroying) {
  ObjectPool::DespawnAll(bullet.get());  // no pool yet: nothing happens
  PooledBullet* a = ObjectPool::Spawn(bullet.get());
  PooledBullet* b = ObjectPool::Spawn(bullet.get());
  ObjectPool::Despawn(a);
  Calls().clear();
  ObjectPool::DespawnAll(bullet.get());
  EXPECT_FALSE(b->activeSelf());
  // One pair of calls for two instances: a was already despawned and is not told a second time.
  EXPECT_THAT(Calls(), ElementsAre("bullet despawn", "tracker despawn"));
  // A delayed destroy would take effect during this frame, so the size and reference checks come
  // after it.
  StepFrames(1);
  EXPECT_EQ(ObjectPool::instance()->GetPool(bullet.get())->m_pool.size(), 2u);
  EXPECT_TRUE(ObjectPool::instance()->GetPool(bullet.get())->m_pool[0]);
}

TEST_F(ObjectPoolTest, SceneLoadStartsNewContainerAndPools) {
  PooledBullet* before = ObjectPool::Spawn(bullet.get());
  // A Ref tests false once its object is destroyed, whereas the raw pointer would be left
  // dangling.
  const Ref<PooledBullet> old = before;
  // The template belongs to the old scene too and must outlive it to be spawned from again.
  engine::Object::DontDestroyOnLoad(bullet->gameObject());
  engine::SceneManager::LoadScene("next");
  StepFrames(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(GameObject::Find("_ObjectPools"), nullptr);
  PooledBullet* after = ObjectPool::Spawn(bullet.get());
  ASSERT_NE(after, nullptr);
  EXPECT_NE(GameObject::Find("_ObjectPools"), nullptr);
  EXPECT_EQ(ObjectPool::instance()->GetPool(bullet.get())->m_len, 1);
}

TEST_F(ObjectPoolTest, DestroyPoolsDestroysEverything) {
  const Ref<PooledBullet> spawned = ObjectPool::Spawn(bullet.get());
  ObjectPool::DestroyPools();
  // The pool is forgotten at once, while its objects are checked a frame later. The template is
  // not a child of the pool and stays.
  EXPECT_FALSE(ObjectPool::instance()->HasPool(bullet.get()));
  StepFrames(1);
  EXPECT_FALSE(spawned);
  EXPECT_EQ(GameObject::Find("_ObjectPools"), nullptr);
  EXPECT_TRUE(bullet);
}

TEST_F(ObjectPoolTest, NonPoolableTemplateGivesPlainInstancesAndWarnsInDebug) {
  GameObject* plain = GameObject::Create("Rock");
  plain->AddComponent<PlainMarker>();
  GameObject* a = ObjectPool::Spawn(plain);
  GameObject* b = ObjectPool::Spawn(plain, Vector3(0, 1, 0), Quaternion::identity());
  EXPECT_NE(a, b);
  EXPECT_NE(a, plain);
  EXPECT_NE(a->GetComponent<PlainMarker>(), nullptr);
  EXPECT_EQ(b->transform()->position(), Vector3(0, 1, 0));
  // No container exists after two spawns, so these copies belong to no pool.
  EXPECT_EQ(GameObject::Find("_ObjectPools"), nullptr);
  EXPECT_THAT(Warnings(), IsEmpty());
  DebugU::set_enabled(true);
  ClearLog();
  ObjectPool::Spawn(plain);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Warnings()[0], ::testing::HasSubstr("ObjectPool"));
  EXPECT_THAT(Warnings()[0], ::testing::HasSubstr("non-poolable"));
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedFromOutsideIsReplacedInItsPlace) {
  PooledBullet* a = ObjectPool::Spawn(bullet.get());
  engine::Object::DestroyImmediate(a->gameObject());
  // The destroyed instance leaves an empty slot at the cursor, which is filled in place: the
  // length stays 1 and slot 0 holds the new instance.
  PooledBullet* b = ObjectPool::Spawn(bullet.get());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeSelf());
  Brumel::SimpleObjectPool* pool = ObjectPool::instance()->GetPool(bullet.get());
  EXPECT_EQ(pool->m_len, 1);
  EXPECT_EQ(pool->m_pool[0].get(), b);

  // Cycles that lose every other instance keep the pool at its size.
  ObjectPool::Despawn(b);
  for (int cycle = 0; cycle < 2000; ++cycle) {
    PooledBullet* spawned = ObjectPool::Spawn(bullet.get());
    ASSERT_NE(spawned, nullptr);
    // Even cycles destroy the instance, so the next spawn must refill the slot; odd cycles put it
    // back for reuse. If refilling added a slot instead, the length would grow by about a
    // thousand.
    if (cycle % 2 == 0) {
      engine::Object::DestroyImmediate(spawned->gameObject());
    } else {
      ObjectPool::Despawn(spawned);
    }
  }
  EXPECT_EQ(pool->m_len, 1);
}

TEST_F(ObjectPoolTest, DespawningNothingRaisesTheNullReferenceError) {
  // The type is given explicitly because none can be deduced from nullptr.
  EXPECT_THROW(ObjectPool::Despawn<PooledBullet>(nullptr), engine::NullReferenceException);
}

}  // namespace
}  // namespace utility_test
