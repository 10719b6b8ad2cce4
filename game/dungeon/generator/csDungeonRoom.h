#pragma once

#include "game/dungeon/generator/csDungeonMap.h"
#include "platform/engine/math/Vector2.h"

// A rectangular room: a small grid of its own, addressed from (0, 0), whose
// bounds say where its north-west cell lies in the dungeon once placed.
class csDungeonRoom : public csDungeonMap {
 public:
  csDungeonRoom() = default;

  // Walls on the whole outline and none inside; call while the room still lies
  // at (0, 0).
  void InitializeRoomCells();
  void SetLocation(const engine::Vector2& location);
};
