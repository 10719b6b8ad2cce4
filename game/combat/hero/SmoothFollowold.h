#pragma once

#include "platform/engine/core/Behaviour.h"

// An older follow the scenes still name; it does nothing.
class SmoothFollowold : public engine::Behaviour {
  ENGINE_COMPONENT(SmoothFollowold, engine::Behaviour)
};
