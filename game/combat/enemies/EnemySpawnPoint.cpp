/*
 * Spawns a room's enemies while the hero is inside the trigger sphere. Start fixes the quota and
 * finds the map marker; entering the sphere starts the SpawnEnemies loop, and leaving it lowers a
 * flag that the loop reads. enemyQt counts what is still to spawn, while totalEnemyQt and
 * killedEnemyQt decide when the marker changes material. Kills, reuse and the boss right arrive
 * from outside through EnemyKilled, EnemyReused and SetBoss.
 */
#include "game/combat/enemies/EnemySpawnPoint.h"

#include <algorithm>

#include "game/combat/hero/PlayerController.h"
#include "game/core/hub/Globals.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/SphereCollider.h"

ENGINE_REGISTER_COMPONENT(EnemySpawnPoint);

namespace {

// These three references are static and shared by all spawners, so they are cleared here and not
// by any one spawner.
const engine::StaticsRegistration kReset{"EnemySpawnPoint", [] {
                                           EnemySpawnPoint::thePlayer = nullptr;
                                           EnemySpawnPoint::playerController = nullptr;
                                           EnemySpawnPoint::alternateMaterial = nullptr;
                                         }};

// Looks one level down only and returns the first match; a null parent, as for a spawner at the
// root, gives null.
engine::GameObject* DirectChild(engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (int k = 0; k < parent->childCount(); ++k) {
    engine::Transform* child = parent->GetChild(k);
    if (child->gameObject()->name() == name) return child->gameObject();
  }
  return nullptr;
}

bool BossActive() {
  const Globals* hub = Globals::m_instance.get();
  const engine::GameObject* boss = hub != nullptr ? hub->bossPool.get() : nullptr;
  return boss != nullptr && boss->activeSelf();
}

}  // namespace

void EnemySpawnPoint::DeclareFields(engine::FieldTable& fields) {
  fields.Add("roomType", &EnemySpawnPoint::roomType);
  fields.Add("enemyQt", &EnemySpawnPoint::enemyQt);
  fields.Add("spawnPoints", &EnemySpawnPoint::spawnPoints);
  fields.Add("bossAvailable", &EnemySpawnPoint::bossAvailable);
  fields.Add("enemyType1", &EnemySpawnPoint::enemyType1);
  fields.Add("enemyType2", &EnemySpawnPoint::enemyType2);
  fields.Add("enemyType3", &EnemySpawnPoint::enemyType3);
  fields.Add("enemyType4", &EnemySpawnPoint::enemyType4);
  fields.Add("enemyType5", &EnemySpawnPoint::enemyType5);
}

void EnemySpawnPoint::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"SetBoss", &EnemySpawnPoint::SetBoss}});
}

void EnemySpawnPoint::Start() {
  // 1.
  thePlayer = engine::GameObject::FindWithTag(Globals::TAG_PLAYER);
  if (engine::GameObject* hero = thePlayer.get())
    playerController = hero->GetComponent<PlayerController>();
  objColliderSphere = GetComponent<engine::SphereCollider>();
  // 2.
  engine::Transform* parent = transform()->parent();
  engine::GameObject* marker = DirectChild(parent, "_map");
  // A marker beside the spawner wins; the root's is tried only when there is none.
  if (marker == nullptr) marker = DirectChild(transform()->root(), "_map");
  mapIndicator = marker;
  if (marker != nullptr) {
    marker->SetActive(true);
  } else {
    engine::Debug::LogError(
        "EnemySpawnPoint on \"" + name() +
            "\": field \"mapIndicator\": no \"_map\" beside it or under its root",
        this);
  }
  // 3.
  alternateMaterial = engine::Resources::LoadMaterial(ALTERNATE_MATERIAL);
  // 4.
  killedEnemyQt = 0;
  maxRoomEnemies = 4 * enemyQt;
  enemyQt = std::min(enemyQt, maxRoomEnemies);
  // 5.
  Globals::levelTotalEnemies += enemyQt;
  // Stays fixed while enemyQt counts down, so kills can be measured against the full quota.
  totalEnemyQt = enemyQt;
  // 6.
  enemyType.clear();
  // The order gives the group index: with only enemyType1 and enemyType4 set, the list becomes {0,
  // 3}.
  const bool flags[] = {enemyType1, enemyType2, enemyType3, enemyType4, enemyType5};
  for (int32_t k = 0; k < 5; ++k) {
    if (flags[k]) enemyType.push_back(k);
  }
}

void EnemySpawnPoint::OnTriggerEnter(engine::Collider* other) {
  // Only the tagged hero object itself counts; a collider on one of its child objects is ignored.
  if (other == nullptr || !thePlayer || other->gameObject() != thePlayer.get()) return;
  inRange = true;
  StartCoroutine(SpawnEnemies());
}

void EnemySpawnPoint::OnTriggerExit(engine::Collider* other) {
  if (other == nullptr || !thePlayer || other->gameObject() != thePlayer.get()) return;
  // The loop is not stopped here. It sees the flag at its next pass, so a spawn already waiting
  // still happens.
  inRange = false;
}

// Each pass waits, picks a position, then may bring the boss and one ordinary enemy at that same
// position. The loop ends when the hero is gone, or when neither quota nor boss right is left.
engine::Routine EnemySpawnPoint::SpawnEnemies() {
  while (true) {
    // 1. A boss spawner may hold no quota of its own: the boss still comes.
    if (!inRange || (enemyQt <= 0 && !bossAvailable)) {
      // A spawner without enemies of its own gets no kills to count, so its room is marked here.
      if (totalEnemyQt <= 0) MarkCleared();
      co_return;
    }
    // Milliseconds: a draw of 500 waits half a second.
    const int32_t wait = engine::Random::Range(125, 1250);
    // Another spawner may take the boss right during the wait, so the quota and the right are
    // tested again afterwards.
    co_await engine::WaitForSeconds{static_cast<float>(wait) / 1000.0f};
    // 2.
    if (enemyQt < 1 && !bossAvailable) co_return;
    // 3.
    const engine::Vector3 pos = NextSpawnPosition();
    // 4.
    if (bossAvailable && !BossActive()) {
      // Every spawner of the boss room holds the right; the first to use it
      // takes it from all, so a killed boss never comes back.
      for (EnemySpawnPoint* each : engine::FindObjectsOfType<EnemySpawnPoint>())
        each->bossAvailable = false;
      // Clears this spawner's right even if the search did not return it.
      bossAvailable = false;
      Globals::ActivateBoss(pos, this);
    }
    // 5.
    if (enemyQt >= 1) {
      const engine::Vector3 scale = transform()->localScale();
      const float radius = objColliderSphere ? objColliderSphere->radius() : 0.0f;
      // A radius of 6 under a scale of (2, 1, 1.5) gives (12, 1, 9); the height stays 1 whatever
      // the scale.
      const engine::Vector3 spawnSize(radius * scale.x, 1.0f, radius * scale.z);
      // The quota drops only when an enemy was really activated; a refused one is tried again on
      // the next pass.
      if (Globals::ActivateEnemy(pos, spawnSize, enemyType, this)) --enemyQt;
    }
  }
}

engine::Vector3 EnemySpawnPoint::NextSpawnPosition() {
  if (!spawnPoints.empty()) {
    // Brings an index outside the list back to the first point before it is used.
    if (currentSpawnPoint < 0 || static_cast<size_t>(currentSpawnPoint) >= spawnPoints.size()) {
      currentSpawnPoint = 0;
    }
    const engine::GameObject* at = spawnPoints[static_cast<size_t>(currentSpawnPoint)].get();
    // Moves on before the null test, so an empty entry costs one turn, served by the sphere's
    // centre, and does not block the rotation. Three points are used as 0, 1, 2, 0.
    currentSpawnPoint = (currentSpawnPoint + 1) % static_cast<int32_t>(spawnPoints.size());
    if (at != nullptr) return at->transform()->position();
  }
  // Without spawn positions the sphere's centre is taken, in the world.
  const engine::Vector3 centre =
      objColliderSphere ? objColliderSphere->center() : engine::Vector3::zero();
  // Without a sphere the zero vector maps to the spawner's own position.
  return transform()->TransformPoint(centre);
}

void EnemySpawnPoint::EnemyKilled() {
  ++killedEnemyQt;
  // Compared with the full quota and not with enemyQt, which reaches zero while spawned enemies
  // still live.
  if (killedEnemyQt >= totalEnemyQt) MarkCleared();
}

void EnemySpawnPoint::EnemyReused() {
  // With 8 in total, 5 spawned and 2 killed, enemyQt goes from 3 to 6. If the loop has already
  // ended, they come only once the hero enters again.
  enemyQt = totalEnemyQt - killedEnemyQt;
}

void EnemySpawnPoint::SetBoss() {
  // Sets the right only; a running loop, or the next entry into the sphere, acts on it.
  bossAvailable = true;
}

void EnemySpawnPoint::MarkCleared() {
  engine::GameObject* marker = mapIndicator.get();
  // Null when Start found no marker; the kills are still counted.
  if (marker == nullptr) return;
  if (engine::Renderer* look = marker->GetComponent<engine::Renderer>())
    look->set_sharedMaterial(alternateMaterial);
}
