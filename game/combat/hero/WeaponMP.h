#pragma once

#include "platform/engine/core/Behaviour.h"

// A leftover the scenes still name; it does nothing.
class WeaponMP : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponMP, engine::Behaviour)
};
