#pragma once

#include "platform/engine/core/Behaviour.h"

// The boot scene's start-up. Only the choice of the first scene is here; the
// services it starts come with the boot sequence.
class InitPlugins : public engine::Behaviour {
  ENGINE_COMPONENT(InitPlugins, engine::Behaviour)

 public:
  // The title scene, or the game scene on a first launch.
  void LoadGame();

  void Start() override;
};
