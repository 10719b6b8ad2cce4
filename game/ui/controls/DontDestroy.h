#pragma once

#include "platform/engine/core/Behaviour.h"

// Keeps its object across scene loads.
class DontDestroy : public engine::Behaviour {
  ENGINE_COMPONENT(DontDestroy, engine::Behaviour)

 public:
  void Awake() override;
};
