#pragma once

#include "game/core/items/ItemCost.h"
#include "platform/engine/core/Behaviour.h"

// The hero's controller on the object tagged "Player". The game-scene hub only
// keeps it; the hero's control, combat and death come with the hero.
class PlayerController : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerController, engine::Behaviour)

 public:
  // The price the revive screen passes to `Revive`.
  ItemCost respawnCost;

  // Brings the hero back, charging `cost` first when one is given; false when
  // the charge fails.
  virtual bool Revive(const ItemCost* cost);
};
