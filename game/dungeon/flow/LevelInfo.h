#pragma once

#include "platform/engine/core/Behaviour.h"

// Registers its object as the level's portal object with the hub.
class LevelInfo : public engine::Behaviour {
  ENGINE_COMPONENT(LevelInfo, engine::Behaviour)

 public:
  void Start() override;
};
