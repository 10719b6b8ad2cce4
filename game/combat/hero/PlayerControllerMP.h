#pragma once

#include "platform/engine/core/Behaviour.h"

// A leftover the scenes still name; it does nothing.
class PlayerControllerMP : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerControllerMP, engine::Behaviour)
};
