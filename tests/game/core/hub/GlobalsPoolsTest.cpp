// The hub's pools: spawning into the on-screen slots, the boss, releasing,
// the projectiles and the chests, and preparing a level more than once.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/combat/DamageInfo.h"
#include "game/combat/enemies/Arrow.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/enemy01.h"
#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/LaunchPoint.h"
#include "game/dungeon/worlds/DungeonLevelInfo.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/core/hub/HubFixture.h"

namespace hub_test {
namespace {

using Entries = std::vector<std::string>;

// Starts the game scene and offers a spawner and hand-built enemy pools. Messages sent to watched
// objects and to pooled enemies are noted in order as "name: message argument", and TakeEntries
// hands over the notes and empties them, so a test calls it before an action to see that action's
// messages alone.
class GlobalsPoolsTest : public HubFixture {
 protected:
  void SetUp() override {
    LoadGameScene();
    StepFrames(2);  // started, and the first launch's Next pressed
    Watch(Globals::thePlayer->name());
    point_ = engine::GameObject::Create("spawner")->AddComponent<EnemySpawnPoint>();
    // A spawner finds its room's map marker beside it or under its root.
    engine::GameObject::Create("_map")->transform()->SetParent(point_->transform());
    // Drops what the start of the scene noted, so a test begins with an empty list.
    TakeEntries();
  }

  // A pool of `groups` groups of one variant each, `perVariant` inactive
  // instances a variant, named "g<group>v<variant>i<instance>".
  void MakePool(int groups, int variants = 1, int perVariant = 4) {
    // The pool made by the scene goes first, so that the indices below start at 0. Instances end
    // up at enemiesPool[group][variant][instance]: MakePool(1) gives g0v0i0 to g0v0i3, all in
    // group 0.
    hub().UnloadEnemies();
    for (int g = 0; g < groups; ++g) {
      std::vector<Globals::Slots> group;
      for (int v = 0; v < variants; ++v) {
        Globals::Slots instances;
        for (int i = 0; i < perVariant; ++i) {
          engine::GameObject* enemy = engine::GameObject::Create(
              "g" + std::to_string(g) + "v" + std::to_string(v) + "i" + std::to_string(i));
          enemy->AddComponent<Journal>();
          // Spawning only takes inactive instances, so one left active here would count as already
          // in use.
          enemy->SetActive(false);
          instances.emplace_back(enemy);
        }
        group.push_back(instances);
      }
      hub().enemiesPool.push_back(group);
    }
  }

  bool Spawn(const std::vector<int32_t>& types, engine::Vector3 at = {}) {
    return Globals::ActivateEnemy(at, engine::Vector3(), types, point_);
  }

  EnemySpawnPoint* point_ = nullptr;
};

// The draw is random, so names are gathered over twelve spawns. Comparing whole sets checks both
// sides: each listed group and variant turns up, and no unlisted one does.
TEST_F(GlobalsPoolsTest, DrawsEveryListedGroupAndVariant) {
  struct Case {
    std::vector<int32_t> types;
    int variants;
    std::set<std::string> spawned;  // group and variant, as "g0v0"
  };
  const std::vector<Case> cases = {
      {{2}, 1, {"g2v0"}},
      {{0, 1}, 1, {"g0v0", "g1v0"}},
      {{0, 1, 2}, 1, {"g0v0", "g1v0", "g2v0"}},
      {{1}, 3, {"g1v0", "g1v1", "g1v2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawned.size());
    // Twelve instances a variant are enough even if all twelve draws land on the same one.
    MakePool(3, c.variants, 12);
    hub().maxTotalEnemiesScreen = 12;
    // A fixed seed makes the draws the same in each run, so the test cannot fail by an unlucky
    // sequence.
    engine::Random::InitState(7);
    std::set<std::string> spawned;
    for (int i = 0; i < 12; ++i) {
      // Empties the slots so that the next enemy lands in slot 0, the one read below. The
      // instances spawned earlier stay active and are not drawn again.
      Globals::enemies.assign(Globals::MAX_ENEMIES_ON_SCREEN, nullptr);
      ASSERT_TRUE(Spawn(c.types));
      // The first four characters hold group and variant, "g1v2i7" giving "g1v2". This relies on
      // both numbers having one digit.
      spawned.insert(Globals::enemies[0]->name().substr(0, 4));
    }
    EXPECT_EQ(spawned, c.spawned);
  }
}

// Three enemies are out when the fourth is spawned. Each of them is first sent EnemyReuse with the
// spawner; then the idle instance gets its spawn point before its Init, and the hero is told last.
TEST_F(GlobalsPoolsTest, AsksTheBusySlotsBeforeTheFreeOneToMakeRoom) {
  MakePool(1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Spawn({0}));
  TakeEntries();
  ASSERT_TRUE(Spawn({0}, engine::Vector3(4, 1, 2)));
  EXPECT_EQ(TakeEntries(),
            (Entries{"g0v0i0: EnemyReuse spawner", "g0v0i1: EnemyReuse spawner",
                     "g0v0i2: EnemyReuse spawner", "g0v0i3: SetSpawnPoint spawner", "g0v0i3: Init",
                     Globals::thePlayer->name() + ": EnemiesReceiver"}));
  // The enemy is placed 0.4 above the requested point: y goes from 1 to 1.4, while x and z are
  // kept.
  EXPECT_EQ(Globals::enemies[3]->transform()->position(), engine::Vector3(4, 1.4f, 2));
  EXPECT_EQ(Globals::enemiesActive, 4);
  // Compares addresses: the hero is handed the hub's own slot array, not a copy of it.
  EXPECT_EQ(Journal::heroSlots, &Globals::enemies);
}

TEST_F(GlobalsPoolsTest, TwelveBusySlotsRefuseAndHandTheHeroTheSameArray) {
  MakePool(1, 1, 12);
  hub().maxTotalEnemiesScreen = 12;
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(Spawn({0}));
  TakeEntries();
  // Cleared so that the pointer found below can only come from the refused spawn.
  Journal::heroSlots = nullptr;
  EXPECT_FALSE(Spawn({0}));
  const Entries got = TakeEntries();
  // One entry for each of the twelve busy enemies and one for the hero, who is told even though
  // nothing was spawned.
  ASSERT_EQ(got.size(), 13u);
  EXPECT_EQ(got.back(), Globals::thePlayer->name() + ": EnemiesReceiver");
  EXPECT_EQ(Journal::heroSlots, &Globals::enemies);
  EXPECT_EQ(Globals::enemiesActive, 12);
}

TEST_F(GlobalsPoolsTest, SpawnsNothingWithoutAnInactiveInstanceOrAGroup) {
  MakePool(2, 1, 2);
  hub().enemiesPool[1].clear();  // a group without templates
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Spawn({0}));
  EXPECT_FALSE(Spawn({0}));  // both instances out
  // A spawner counts an enemy for every true, so groups that give none say false.
  EXPECT_FALSE(Spawn({1}));
  EXPECT_FALSE(Spawn({5}));
  EXPECT_FALSE(Spawn({-1}));
  // Only indices outside the two groups warn. The used-up group 0 and the emptied group 1 were
  // refused silently.
  EXPECT_EQ(Warnings(), (Entries{"Invalid enemyTypeIndex: 5", "Invalid enemyTypeIndex: -1"}));
  EXPECT_FALSE(Spawn({}));
  Globals::paused = true;
  EXPECT_FALSE(Spawn({0}));
  // Only the two successful spawns are counted; the refusals leave the number alone.
  EXPECT_EQ(Globals::enemiesActive, 2);
}

TEST_F(GlobalsPoolsTest, RefusesToSpawnInTheTitleScene) {
  MakePool(1);
  // An object of this name marks the title scene. The pool still has four idle instances, so the
  // refusal comes from the marker and not from a lack of enemies.
  engine::GameObject::Create("MenuFlag");
  EXPECT_FALSE(Spawn({0}));
}

TEST_F(GlobalsPoolsTest, TurnsASpawnedEnemyToTheHero) {
  MakePool(1);
  // The hero is moved before the spawn because the rotation is set while spawning: it is read back
  // without stepping a frame.
  Globals::thePlayer->transform()->set_position(engine::Vector3(11, 0, 5));
  ASSERT_TRUE(Spawn({0}, engine::Vector3(10, 0, 5)));  // the hero at its local (1, 0, 0)
  EXPECT_NEAR(Globals::enemies[0]->transform()->eulerAngles().y, 270.0f, 1e-3f);
}

// The same enemy is released once per mode. The arcade and multiplayer modes tell nobody, the
// survival and cash tournament modes tell the "Survival" object, and the dungeon tells the hero.
TEST_F(GlobalsPoolsTest, ReleasesAnEnemyByMode) {
  MakePool(1);
  ASSERT_TRUE(Spawn({0}));
  // Taken out of the slot now, because the first release empties the slot and the later rounds
  // still need the enemy.
  engine::GameObject* enemy = Globals::enemies[0].get();
  struct Case {
    GAME_MODE mode;
    Entries noted;
  };
  const std::string hero = Globals::thePlayer->name();
  Watch("Survival");
  for (const Case& c : {Case{GAME_MODE::ARCADE, {}}, Case{GAME_MODE::MULTIPLAYER, {}},
                        Case{GAME_MODE::SURVIVAL, {"Survival: DeactivateEnemy g0v0i0"}},
                        Case{GAME_MODE::CASH_TOURNAMENT, {"Survival: DeactivateEnemy g0v0i0"}},
                        Case{GAME_MODE::DUNGEON, {hero + ": EnemiesReceiver"}}}) {
    Globals::gameMode = c.mode;
    TakeEntries();
    Globals::DeactivateEnemy(enemy);
    EXPECT_EQ(TakeEntries(), c.noted);
  }
  EXPECT_FALSE(Globals::enemies[0]);
  // Five releases of one enemy leave the count at 0, not below it: a repeated release is not
  // counted again.
  EXPECT_EQ(Globals::enemiesActive, 0);
}

TEST_F(GlobalsPoolsTest, TellsTheActiveEnemiesOfAWaypoint) {
  MakePool(1);
  ASSERT_TRUE(Spawn({0}));
  ASSERT_TRUE(Spawn({0}));
  // Inactive but still in its slot, this enemy must be passed over when the waypoint is announced.
  Globals::enemies[1]->SetActive(false);
  engine::GameObject* waypoint = engine::GameObject::Create("waypoint");
  TakeEntries();
  Globals::NotifyWayPoint(waypoint->transform());
  EXPECT_EQ(TakeEntries(), Entries{"g0v0i0: PlayerWayPoint waypoint"});
}

// Follows the boss through its order of calls: preloaded and kept inactive, announced to the exit
// room, which closes its portal, and then activated by the room's spawner.
TEST_F(GlobalsPoolsTest, TheBossSpawnsOnceFromTheExitRoom) {
  engine::GameObject* room = engine::GameObject::Create("exit");
  room->AddComponent<Journal>();
  engine::GameObject* spawner = engine::GameObject::Create("bossSpawner");
  // SetBossAvailable is given only the room, so the spawner has to sit under it to be found and
  // flagged.
  spawner->transform()->SetParent(room->transform());
  auto* point = spawner->AddComponent<EnemySpawnPoint>();
  hub().PreloadBoss("boss_lich");
  ASSERT_TRUE(hub().bossPool);
  EXPECT_FALSE(hub().bossPool->activeSelf());
  EXPECT_TRUE(hub().bossPool->GetComponent<enemy01>()->isBoss);
  hub().SetBossAvailable(room);
  EXPECT_TRUE(point->bossAvailable);
  EXPECT_EQ(TakeEntries(), Entries{"exit: SetPortalClosed"});
  ASSERT_TRUE(Globals::ActivateBoss(engine::Vector3(0, -40, 0), point));
  EXPECT_TRUE(hub().bossPool->activeSelf());
  // The same lift of 0.4 as for ordinary enemies: -40 becomes -39.6.
  EXPECT_EQ(hub().bossPool->transform()->position(), engine::Vector3(0, -39.6f, 0));
  EXPECT_EQ(TakeEntries(),
            Entries{Globals::thePlayer->name() + ": BossReceiver " + hub().bossPool->name()});
  EXPECT_EQ(hub().bossPool->GetComponent<enemy01>()->enemySpawnPoint.get(), point);
}

TEST_F(GlobalsPoolsTest, AMissingBossTemplateLeavesNoBossAndTheDoorOpen) {
  engine::GameObject* room = engine::GameObject::Create("exit");
  room->AddComponent<Journal>();
  hub().PreloadBoss("boss_nobody");
  EXPECT_EQ(Errors(), Entries{"Boss template \"Prefabs/boss_nobody\" is missing"});
  EXPECT_FALSE(hub().bossPool);
  hub().SetBossAvailable(room);
  // The room gets no SetPortalClosed. Without a boss to beat, a closed portal would leave the
  // player with no way on.
  EXPECT_TRUE(TakeEntries().empty());
  EXPECT_FALSE(Globals::ActivateBoss(engine::Vector3(), point_));
  // No boss named: no boss, and nothing to report.
  ClearLog();
  hub().PreloadBoss("");
  EXPECT_FALSE(hub().bossPool);
  EXPECT_TRUE(Errors().empty());
}

// Preparing has to replace what an earlier call made instead of adding to it. The counts below
// would grow with the second pass if anything of the first were left over.
TEST_F(GlobalsPoolsTest, ALevelPreparedTwiceKeepsOneSetOfEverything) {
  engine::GameObject* skeleton = engine::Resources::Load("Prefabs/skeleton");
  engine::GameObject* archer = engine::Resources::Load("Prefabs/skeleton_archer");
  // The second group holds a null template, to show that a missing one is reported and costs only
  // its own instances.
  DungeonLevelInfo::enemiesPrefabs = {{skeleton}, {archer, nullptr}};
  for (int i = 0; i < 2; ++i) {
    hub().PreloadBoss("boss_lich");
    hub().PreloadEnemies();
    hub().InitChests();
  }
  // Gives the objects replaced in the second pass a frame to disappear before they are counted.
  StepFrames(1);
  // Nine ordinary chests and the boss chest.
  EXPECT_EQ(engine::GameObject::Find("_chestsPool")->transform()->childCount(), 10);
  int32_t bosses = 0;
  int32_t enemies = 0;
  // This search finds active objects only, so pooled ones do not show up in either count.
  for (enemy01* each : engine::FindObjectsOfType<enemy01>()) (each->isBoss ? bosses : enemies)++;
  EXPECT_EQ(bosses, 0);  // waiting, inactive
  EXPECT_EQ(enemies, 0);
  // Counted among inactive objects too.
  int32_t pooled = 0;
  for (const auto& group : hub().enemiesPool) {
    for (const auto& instances : group) {
      for (const auto& instance : instances) pooled += instance ? 1 : 0;
    }
  }
  ASSERT_EQ(hub().enemiesPool.size(), 2u);
  // The null template keeps its place as a variant, so the indices of the variants still match the
  // prefab list.
  EXPECT_EQ(hub().enemiesPool[1].size(), 2u);
  // Two usable templates with maxTotalEnemies instances each. Were the maximum 10, this would be
  // 20, and the null variant would add nothing.
  EXPECT_EQ(pooled, 2 * hub().maxTotalEnemies);
  // Waiting enemies are parked far below the level.
  EXPECT_EQ(hub().enemiesPool[0][0][0]->transform()->position().y, -10000.0f);
  int32_t living = 0;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->GetComponent<enemy01>() != nullptr) ++living;
  }
  // Root objects are listed whether active or not, so this finds the one waiting boss and both
  // filled variants. A set surviving from the first pass would push the number up.
  EXPECT_EQ(living, 1 + 2 * hub().maxTotalEnemies);
  // One "Null Enemy xml prefab" per missing instance, each time the pool was made.
  int32_t nulls = 0;
  for (const std::string& error : Errors()) nulls += error == "Null Enemy xml prefab" ? 1 : 0;
  EXPECT_EQ(nulls, 2 * hub().maxTotalEnemies);
}

TEST_F(GlobalsPoolsTest, TheChestCountSentWithInitChestsIsNotUsed) {
  // The message carries a 3, yet the usual ten chests are made: the handler has to accept the
  // argument and ignore it.
  hub().gameObject()->SendMessage("InitChests", 3);
  StepFrames(1);
  EXPECT_EQ(engine::GameObject::Find("_chestsPool")->transform()->childCount(), 10);
  EXPECT_EQ(Globals::chests.size(), 9u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A launch takes an idle arrow, so a later call must pass over those already flying for all of
// them to end up running.
TEST_F(GlobalsPoolsTest, ProjectilesFlyFromTheFirstIdleOne) {
  const LaunchPoint launch{engine::Vector3(1, 2, 3), engine::Quaternion()};
  for (int i = 0; i < 5; ++i) {
    Globals::ActivateArrow(launch, nullptr, DamageInfo{}, engine::AudioClip{});
  }
  for (const auto& arrow : Globals::arrows) {
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(arrow->GetComponent<Arrow>()->state, FIREBALL_STATE::RUN);
    EXPECT_EQ(arrow->transform()->position(), launch.pos);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GlobalsPoolsTest, ChestsComeIdleFirstThenOutOfView) {
  Globals::Slots& chests = Globals::chests;
  ASSERT_EQ(chests.size(), 9u);
  // Leaves an empty slot at the front while the array keeps its length, so the search has to step
  // over it to chest 1.
  engine::Object::DestroyImmediate(chests[0].get());
  EXPECT_EQ(Globals::GetChest(false), chests[1].get());
  // With each remaining chest active and in view there is none to hand out, hence the null below.
  for (const auto& chest : chests) {
    if (!chest) continue;
    chest->SetActive(true);
    chest->GetComponent<engine::Renderer>()->set_forcedVisibility(true);
  }
  EXPECT_EQ(Globals::GetChest(false), nullptr);
  // An active chest may be used again once it is out of view; chest 4 is now the only one.
  chests[4]->GetComponent<engine::Renderer>()->set_forcedVisibility(false);
  EXPECT_EQ(Globals::GetChest(false), chests[4].get());
  // The boss chest is kept apart from the nine and is asked for with true.
  EXPECT_EQ(Globals::GetChest(true), Globals::bossChest.get());
  Globals::bossChest->SetActive(true);
  EXPECT_EQ(Globals::GetChest(true), nullptr);
  Globals::RemoveChests();
  // Asked again after a frame, both kinds give null instead of a chest that was removed.
  StepFrames(1);
  EXPECT_EQ(Globals::GetChest(false), nullptr);
  EXPECT_EQ(Globals::GetChest(true), nullptr);
}

}  // namespace
}  // namespace hub_test
