#pragma once

#include "platform/engine/core/Behaviour.h"

// Gives the game scene's "Dungeon" its generator settings, builder, decorator,
// dungeon manager and build driver, wired with the installed level pieces, as
// the scene opens. It stands in for those components in the scene file, which
// cannot name them before they declare their fields.
class LevelPiecesLoader : public engine::Behaviour {
  ENGINE_COMPONENT(LevelPiecesLoader, engine::Behaviour)

 public:
  // Runs before any start hook of the scene, so the hub finds a level builder.
  void Awake() override;
};
