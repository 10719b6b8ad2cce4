#pragma once

#include "platform/engine/core/Behaviour.h"

// The hero's controller on the object tagged "Player". The game-scene hub only
// keeps it; the hero's control, combat and death come with the hero.
class PlayerController : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerController, engine::Behaviour)
};
