// The hub's pools: the level's enemies and boss, the on-screen slots, the
// projectiles and the chests. Nothing is made or destroyed while a level is
// played; objects are switched on to appear and off to disappear.

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/combat/enemies/Arrow.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/Pickup.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/worlds/DungeonLevelInfo.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace {

// Inactive enemies wait far below the level.
constexpr float kOutOfSight = -10000.0f;
// Spawned enemies and the boss stand this much above the spawn position.
constexpr float kSpawnLift = 0.4f;

// A slot counts as free in two cases: it holds nothing, or the enemy it still refers to has been
// switched off. The second lets a spawn take over a slot that was never explicitly cleared.
bool IsFree(const engine::Ref<engine::GameObject>& slot) {
  return !slot || !slot->activeSelf();
}

void Place(engine::GameObject& enemy, const engine::Vector3& pos) {
  enemy.transform()->set_position(engine::Vector3(pos.x, pos.y + kSpawnLift, pos.z));
}

// An entry drawn from a list of `count` entries (count above 0).
size_t Draw(size_t count) {
  return static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(count)));
}

engine::GameObject& Hero() {
  return *engine::Require(Globals::thePlayer.get(), "Globals.thePlayer");
}

// Pool entries may be empty because a missing template leaves a gap, so the teardown loops pass
// every entry through this check.
void DestroyIfAlive(const engine::Ref<engine::GameObject>& object) {
  if (object) engine::Object::Destroy(object.get());
}

}  // namespace

void Globals::DungeonSetEnemiesPrefabs() {
  enemiesPrefabs.clear();
  engine::Require(engine::GameObject::Find("Dungeon"), "\"Dungeon\"")
      ->SendMessage("SetEnemiesPrefabs2");
}

// On an empty name or a missing template bossPool stays none, and that is how the rest of the pool
// code knows the level has no boss: SetBossAvailable then changes nothing and ActivateBoss answers
// false.
void Globals::PreloadBoss(std::string bossName) {
  // A level prepared again before the map closed would otherwise leave the
  // previous boss behind.
  UnloadBoss();
  if (bossName.empty()) return;
  const std::string path = "Prefabs/" + bossName;
  engine::GameObject* boss = engine::Resources::Load(path);
  if (boss == nullptr) {
    engine::Debug::LogError("Boss template \"" + path + "\" is missing", this);
    return;
  }
  bossPool = engine::Instantiate(*boss);
  bossPool->SetActive(false);
  // The mark is set while the boss is still switched off, so it is in place before ActivateBoss
  // sends "Init".
  if (auto* enemy = bossPool->GetComponent<enemy01>()) enemy->isBoss = true;
}

// Has to run after PreloadBoss. Without a loaded boss the exit room's spawn points stay unmarked
// and the room is not told to close its portal.
void Globals::SetBossAvailable(engine::GameObject* exitRoom) {
  if (!bossPool || exitRoom == nullptr) return;
  for (EnemySpawnPoint* point : exitRoom->GetComponentsInChildren<EnemySpawnPoint>()) {
    point->bossAvailable = true;
  }
  exitRoom->BroadcastMessage("SetPortalClosed");
}

// Builds enemiesPool with the same group and variant order as the level record, since
// ActivateEnemy uses the group numbers of a spawner as direct indexes into it. With
// maxTotalEnemies at 4, a group of 3 variants yields 12 instances.
void Globals::PreloadEnemies() {
  // The previous level's pool goes first, or its enemies would spawn here.
  UnloadEnemies();
  // A negative setting is clamped before the cast, as it would otherwise turn into an enormous
  // unsigned count.
  const size_t perVariant = static_cast<size_t>(std::max(maxTotalEnemies, 0));
  for (const auto& group : DungeonLevelInfo::enemiesPrefabs) {
    std::vector<Slots> variants;
    variants.reserve(group.size());
    for (const engine::Ref<engine::GameObject>& prefab : group) {
      Slots instances(perVariant);
      for (auto& instance : instances) {
        // A missing template keeps its row of empty entries instead of being dropped, so later
        // variants and groups keep their positions. ActivateEnemy skips the empty entries.
        if (!prefab) {
          engine::Debug::LogError("Null Enemy xml prefab", this);
          continue;
        }
        instance = engine::Instantiate(*prefab);
        instance->SetActive(false);
        const engine::Vector3 at = instance->transform()->position();
        instance->transform()->set_position(engine::Vector3(at.x, kOutOfSight, at.z));
      }
      variants.push_back(std::move(instances));
    }
    enemiesPool.push_back(std::move(variants));
  }
}

void Globals::UnloadEnemies() {
  for (const auto& variants : enemiesPool) {
    for (const Slots& instances : variants) {
      for (const auto& instance : instances) DestroyIfAlive(instance);
    }
  }
  enemiesPool.clear();
}

void Globals::UnloadBoss() {
  DestroyIfAlive(bossPool);
  bossPool = nullptr;
}

// The boss takes no entry in the enemies slots and is not added to enemiesActive; the hero learns
// of it through its own message, "BossReceiver".
bool Globals::ActivateBoss(const engine::Vector3& pos, EnemySpawnPoint* spawnPoint) {
  Globals& hub = Instance();
  engine::GameObject* boss = hub.bossPool.get();
  if (boss == nullptr) return false;
  Place(*boss, pos);
  boss->SetActive(true);
  boss->SendMessage("SetSpawnPoint", spawnPoint);
  boss->SendMessage("Init");
  FaceHero(*boss);
  Hero().SendMessage("BossReceiver", boss);
  return true;
}

bool Globals::ActivateEnemy(const engine::Vector3& pos, const engine::Vector3& spawnSize,
                            const std::vector<int32_t>& enemyType, EnemySpawnPoint* spawnPoint) {
  (void)spawnSize;
  if (engine::GameObject::Find("MenuFlag") != nullptr || enemyType.empty() || paused) return false;
  Globals& hub = Instance();
  // Every busy slot passed on the way is asked to make room: an enemy of
  // another spawner that is out of view gives itself back to its own.
  std::optional<size_t> slot;
  // The first free slot ends the search, so only busy slots before it get the message. With slots
  // 0 and 1 busy and 2 free, 0 and 1 are asked and 2 is taken. A slot is tested before its message
  // goes out, so one that empties in response is not used until a later call.
  for (size_t i = 0; i < enemies.size(); ++i) {
    if (IsFree(enemies[i])) {
      slot = i;
      break;
    }
    enemies[i]->SendMessage("EnemyReuse", spawnPoint);
  }
  if (!slot) {
    Hero().SendMessage("EnemiesReceiver", enemies);
    return false;
  }
  // The group and then the variant are drawn once, with no second try: if the drawn variant has no
  // idle instance the spawn is refused, even when another variant has one. Listing a group more
  // than once in enemyType raises its share of the draws.
  const int32_t group = enemyType[Draw(enemyType.size())];
  // A spawner counts an enemy whenever this answers true, so a group that
  // cannot give one answers false.
  if (group < 0 || static_cast<size_t>(group) >= hub.enemiesPool.size()) {
    engine::Debug::LogWarning("Invalid enemyTypeIndex: " + std::to_string(group), &hub);
    return false;
  }
  const std::vector<Slots>& variants = hub.enemiesPool[static_cast<size_t>(group)];
  if (variants.empty()) return false;
  const Slots& instances = variants[Draw(variants.size())];
  // Only the leading instances are searched. With 4 made and maxTotalEnemiesScreen at 2, the last
  // two are never spawned, which caps that variant at two at a time.
  const size_t searched =
      std::min(instances.size(), static_cast<size_t>(std::max(hub.maxTotalEnemiesScreen, 0)));
  engine::GameObject* enemy = nullptr;
  for (size_t i = 0; i < searched && enemy == nullptr; ++i) {
    if (instances[i] && !instances[i]->activeSelf()) enemy = instances[i].get();
  }
  if (enemy == nullptr) return false;
  enemies[*slot] = enemy;
  // The enemy is moved before it is switched on, so it never appears at its waiting height, and it
  // gets its spawn point before "Init". FaceHero comes after Place because it measures from the
  // enemy's current position.
  Place(*enemy, pos);
  enemy->SetActive(true);
  enemy->SendMessage("SetSpawnPoint", spawnPoint);
  enemy->SendMessage("Init");
  FaceHero(*enemy);
  ++enemiesActive;
  Hero().SendMessage("EnemiesReceiver", enemies);
  return true;
}

// The hero's position is taken in the enemy's own space, so the angle is relative to its present
// heading and is added by Rotate. A hero at local (5, 0, 0) gives atan2(5, 0), or 90 degrees, and
// a turn of 270; one at (0, 0, 3) gives 0 and a turn of 180. The factor converts radians to
// degrees.
void Globals::FaceHero(engine::GameObject& enemy) {
  engine::Transform& at = *enemy.transform();
  const engine::Vector3 local = at.InverseTransformPoint(Hero().transform()->position());
  const float angle = std::atan2(local.x, local.z) * 57.29578f;
  at.Rotate(engine::Vector3(0.0f, angle + 180.0f, 0.0f));
}

// Releases the enemy's slot in the campaign and hands the work to the survival object in the
// survival and tournament modes. It does not switch the enemy off itself. The campaign count drops
// on each call, whether or not a slot matches, so call it once per spawned enemy.
void Globals::DeactivateEnemy(engine::GameObject* enemy) {
  switch (gameMode) {
    case GAME_MODE::DUNGEON:
      --enemiesActive;
      for (auto& slot : enemies) {
        if (slot && slot.get() == enemy) {
          slot = nullptr;
          Hero().SendMessage("EnemiesReceiver", enemies);
        }
      }
      break;
    case GAME_MODE::SURVIVAL:
    case GAME_MODE::TOURNAMENT:
    case GAME_MODE::CASH_TOURNAMENT:
      engine::Require(Instance().survivalGO.get(), "\"Survival\"")
          ->SendMessage("DeactivateEnemy", enemy);
      break;
    case GAME_MODE::MULTIPLAYER:
    case GAME_MODE::ARCADE:
      break;
  }
}

void Globals::NotifyWayPoint(engine::Transform* pos) {
  for (const auto& slot : enemies) {
    if (slot && slot->activeSelf()) {
      slot->BroadcastMessage("PlayerWayPoint", pos,
                             engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

// Launches the first idle projectile. When all are in flight the shot is dropped without any
// notice to the caller.
void Globals::ActivateArrow(const LaunchPoint& launchPoint,
                            engine::CharacterController* enemyController,
                            const DamageInfo& damageInfo, const engine::AudioClip& audio) {
  for (const auto& arrow : arrows) {
    if (!arrow || arrow->activeSelf()) continue;
    arrow->SetActive(true);
    // A pooled projectile may serve a different shooter each time, so the shooter's controller is
    // exempted at launch rather than once when the pool is made; otherwise the projectile could
    // collide with whoever fired it.
    if (auto* own = arrow->GetComponent<engine::Collider>(); own != nullptr && enemyController) {
      engine::Physics::IgnoreCollision(enemyController, own);
    }
    engine::Require(arrow->GetComponent<Arrow>(), "the projectile's Arrow")
        ->Init(launchPoint, damageInfo, audio);
    return;
  }
}

void Globals::InitChests() {
  // A level prepared again before the map closed would otherwise orphan the
  // previous chests under the pool object.
  RemoveChests();
  engine::GameObject* pool = engine::GameObject::Find("_chestsPool");
  if (pool == nullptr) pool = engine::GameObject::Create("_chestsPool");
  auto make = [&](const std::string& path) -> engine::GameObject* {
    engine::GameObject* prefab = engine::Resources::Load(path);
    if (prefab == nullptr) {
      engine::Debug::LogError("Chest template \"" + path + "\" is missing", this);
      return nullptr;
    }
    engine::GameObject* chest = engine::Instantiate(*prefab, pool->transform());
    chest->SetActive(false);
    return chest;
  };
  chests.assign(MAX_CHESTS, nullptr);
  for (auto& chest : chests) chest = make(PREFAB_CHEST);
  bossChest = make(PREFAB_CHEST_BOSS);
}

// The chest is returned without being switched on, so until the caller activates it the next call
// can hand out the same one. The boss chest is a single instance and is never taken back while it
// is out.
engine::GameObject* Globals::GetChest(bool isBoss) {
  if (isBoss) return bossChest && !bossChest->activeSelf() ? bossChest.get() : nullptr;
  for (const auto& chest : chests) {
    if (chest && !chest->activeSelf()) return chest.get();
  }
  // All out: take back one the player cannot see.
  for (const auto& chest : chests) {
    if (!chest) continue;
    const Pickup* pickup = chest->GetComponent<Pickup>();
    if (pickup != nullptr && !pickup->IsVisible()) return chest.get();
  }
  return nullptr;
}

// The "_chestsPool" object itself is kept; InitChests looks it up by name and puts the next chests
// under it.
void Globals::RemoveChests() {
  for (const auto& chest : chests) DestroyIfAlive(chest);
  DestroyIfAlive(bossChest);
}
