#pragma once

#include "platform/engine/core/Behaviour.h"

// Stands where a social network would be connected; none is. Scenes carry it, so the class
// must exist.
class SocialPlugin : public engine::Behaviour {
  ENGINE_COMPONENT(SocialPlugin, engine::Behaviour)
};
