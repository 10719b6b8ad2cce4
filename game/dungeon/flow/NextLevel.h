#pragma once

#include "platform/engine/core/Behaviour.h"

// The exit portal "_portal" of a campaign level. Only what the end-of-level
// screen reads is here; the portal's own steps come with the level flow.
class NextLevel : public engine::Behaviour {
  ENGINE_COMPONENT(NextLevel, engine::Behaviour)

 public:
  // Seconds the level took, fixed when the hero reached the portal.
  float finalCompletionTime = 0.0f;
};
