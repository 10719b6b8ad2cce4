#pragma once

#include "platform/engine/core/Behaviour.h"

// A chest the hero picks up. Only what the game-scene hub asks is here; the
// pickup's loot and motion come with the hero.
class Pickup : public engine::Behaviour {
  ENGINE_COMPONENT(Pickup, engine::Behaviour)

 public:
  // Whether the chest's mesh is on screen.
  bool IsVisible() const;
};
