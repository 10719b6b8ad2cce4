#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {
class Collider;
}

// The exit of a survival floor: hands over to the survival mode.
class NextFloor : public engine::Behaviour {
  ENGINE_COMPONENT(NextFloor, engine::Behaviour)

 public:
  void OnTriggerEnter(engine::Collider* other) override;
};
