#pragma once

#include "platform/engine/core/Behaviour.h"

namespace services {

// The ad service's component in the scene. The service's events reach the game
// through the main loop's queue; this component keeps the object that carries
// it, and the game's pause forwarding beside it, alive across scene loads.
class AdEventDispatcher : public engine::Behaviour {
  ENGINE_COMPONENT(AdEventDispatcher, engine::Behaviour)

 public:
  void Awake() override;
};

}  // namespace services
