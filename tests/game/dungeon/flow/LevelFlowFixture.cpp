/*
 * Builds a campaign level in the loaded game scene and gives tests handles on its exit-room
 * teleport and boss-room portal. PlayLevel has to run first: the handles dereference the rooms
 * held by DungeonManager::instance without null checks. Placing or walking the hero sets those
 * triggers off, and the saved preferences show the outcome.
 */
#include "tests/game/dungeon/flow/LevelFlowFixture.h"

#include <stdexcept>

#include "game/core/Constants.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace flow_test {

void LevelFlowFixture::PlayLevel(int32_t level) {
  // The level choice is in place before the scene loads, because the hub builds the level as it
  // starts.
  DungeonManager::indexOfWorld = 0;
  DungeonManager::indexOfDungeon = level;
  Globals::gameMode = GAME_MODE::DUNGEON;
  LoadGameScene();
  StepFrames(3);
  if (!DungeonManager::instance || !DungeonManager::instance->bossRoom) {
    throw std::runtime_error("no level was built");
  }
  if (engine::Time::timeScale() != 1.0f) throw std::runtime_error("the level is not playing");
}

engine::GameObject& LevelFlowFixture::teleportTrigger() const {
  return *exitRoom().transform()->Find("_bossTeleport")->gameObject();
}

engine::GameObject& LevelFlowFixture::portalObject() const {
  return *bossRoom().transform()->Find("_portal")->gameObject();
}

BossTeleport& LevelFlowFixture::teleport() const {
  return *teleportTrigger().GetComponent<BossTeleport>();
}

NextLevel& LevelFlowFixture::portal() const {
  return *portalObject().GetComponent<NextLevel>();
}

void LevelFlowFixture::PutHeroInto(engine::GameObject& trigger) {
  PutHeroAt(trigger.GetComponent<engine::Collider>()->bounds().center);
}

void LevelFlowFixture::PutHeroAt(const engine::Vector3& point) {
  hero().transform()->set_position(point);
}

void LevelFlowFixture::WalkHeroTowards(const engine::Vector3& point, int frames) {
  auto* controller = hero().GetComponent<engine::CharacterController>();
  for (int i = 0; i < frames; ++i) {
    engine::Vector3 step = point - hero().transform()->position();
    step.y = 0.0f;
    const float length = step.magnitude();
    // A step covers at most 0.25 units: an offset of (6, 0, 8) has length 10 and is scaled by
    // 0.025 to (0.15, 0, 0.2). Within 0.25 the hero stands still, which also keeps a zero length
    // out of the division.
    if (length > 0.25f) controller->Move(step * (0.25f / length));
    StepFrames(1);
  }
}

int32_t LevelFlowFixture::SavedStars() const {
  return engine::PlayerPrefs::GetInt(
      DungeonManager::LevelKey(DungeonManager::indexOfDungeon, DungeonManager::worlds.at(0).id), 0);
}

bool LevelFlowFixture::LevelEnded() const {
  return engine::PlayerPrefs::GetInt("lastLevelResult", 0) == 1;
}

}  // namespace flow_test
