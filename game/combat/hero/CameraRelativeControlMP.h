#pragma once

#include "platform/engine/core/Behaviour.h"

// A leftover the scenes still name; it does nothing.
class CameraRelativeControlMP : public engine::Behaviour {
  ENGINE_COMPONENT(CameraRelativeControlMP, engine::Behaviour)
};
