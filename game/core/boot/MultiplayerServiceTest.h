#pragma once

#include "platform/engine/core/Behaviour.h"

// Stands where a multiplayer service would be connected; none is. Scenes carry it, so the class
// must exist.
class MultiplayerServiceTest : public engine::Behaviour {
  ENGINE_COMPONENT(MultiplayerServiceTest, engine::Behaviour)
};
