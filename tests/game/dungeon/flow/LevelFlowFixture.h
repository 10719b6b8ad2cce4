#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/dungeon/flow/BossTeleport.h"
#include "game/dungeon/flow/NextLevel.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "tests/game/core/hub/HubFixture.h"

namespace flow_test {

// The installed game scene with a campaign level built and playing, as a first
// launch starts it: the level is built when the hub starts, and the store's
// Next button is pressed for the player one physics step later.
class LevelFlowFixture : public hub_test::HubFixture {
 protected:
  // Builds and starts level `level` (0-based) of the first world.
  void PlayLevel(int32_t level);

  engine::GameObject& hero() const { return *engine::GameObject::FindWithTag("Player"); }
  engine::GameObject& exitRoom() const { return *DungeonManager::instance->exitRoom.get(); }
  engine::GameObject& bossRoom() const { return *DungeonManager::instance->bossRoom.get(); }
  engine::GameObject& teleportTrigger() const;
  engine::GameObject& portalObject() const;
  BossTeleport& teleport() const;
  NextLevel& portal() const;

  // Puts the hero inside a trigger's box, or at a point.
  void PutHeroInto(engine::GameObject& trigger);
  void PutHeroAt(const engine::Vector3& point);
  // Walks the hero by its controller towards the point for that many physics
  // steps' worth of frames.
  void WalkHeroTowards(const engine::Vector3& point, int frames);

  // The stars saved for the level being played.
  int32_t SavedStars() const;
  bool LevelEnded() const;
};

}  // namespace flow_test
