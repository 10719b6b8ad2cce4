#pragma once

#include "platform/engine/core/Behaviour.h"

// Stands for a multiplayer service that is not connected.
class MultiplayerServiceTest : public engine::Behaviour {
  ENGINE_COMPONENT(MultiplayerServiceTest, engine::Behaviour)
};
