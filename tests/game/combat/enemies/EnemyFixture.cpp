#include "tests/game/combat/enemies/EnemyFixture.h"

#include <stdexcept>

#include "game/combat/enemies/EnemySpawnPoint.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/BoxCollider.h"

namespace enemy_test {

EnemyFixture::EnemyFixture() {
  engine::Random::InitState(7);
  LoadGameScene();
  StepFrames(2);
  hero = Globals::thePlayer.get();
  player = Globals::thePlayerController.get();
  StatController::StatEntry hp;
  hp.Name = StatType::Hp;
  hp.StartingValue = hp.CurrentValue = 1000.0f;
  hp.StartingMaxValue = hp.CurrentMaxValue = 1000.0f;
  StatController& stats = *player->statController.get();
  stats.Stats = {hp};
  player->life = stats.GetStatEntry(StatType::Hp);
  player->armor = nullptr;
  player->minimumReceivedDamage = 0.0f;
  // An open floor: the level the scene builds stays out of the way.
  if (engine::GameObject* dungeon = engine::GameObject::Find("Dungeon")) {
    for (const auto& child : dungeon->children()) child->SetActive(false);
  }
  engine::GameObject* floor = engine::GameObject::Create("floor");
  floor->set_tag("Floor collider");
  auto* ground = floor->AddComponent<engine::BoxCollider>();
  ground->set_center(engine::Vector3(0, -0.5f, 0));
  ground->set_size(engine::Vector3(400, 1, 400));
  hero->transform()->set_position(engine::Vector3::zero());
  hero->transform()->set_rotation(engine::Quaternion::identity());
  ClearLog();
  TakeEntries();
}

enemy01* EnemyFixture::Spawn(const std::string& name, engine::Vector3 at,
                             EnemySpawnPoint* spawnPoint) {
  engine::GameObject* prefab = engine::Resources::Load("Prefabs/" + name);
  if (prefab == nullptr) throw std::runtime_error("no template " + name);
  engine::GameObject* enemy = engine::Instantiate(*prefab);
  enemy->transform()->set_position(at);
  enemy->transform()->set_eulerAngles(engine::Vector3(0, 180, 0));
  enemy->SendMessage("SetSpawnPoint", spawnPoint);
  enemy->SendMessage("Init");
  return enemy->GetComponent<enemy01>();
}

float EnemyFixture::HeroLife() const {
  return player->life != nullptr ? player->life->CurrentValue : 0.0f;
}

}  // namespace enemy_test
