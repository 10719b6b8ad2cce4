#pragma once

#include "platform/engine/core/Behaviour.h"

// Adds the game scene "dungeon 1" to the scene that carries it.
class LoadBaseScene : public engine::Behaviour {
  ENGINE_COMPONENT(LoadBaseScene, engine::Behaviour)

 public:
  void Start() override;
};
