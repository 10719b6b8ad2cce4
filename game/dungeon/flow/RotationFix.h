#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"

// Waits one frame when it starts; nothing else.
class RotationFix : public engine::Behaviour {
  ENGINE_COMPONENT(RotationFix, engine::Behaviour)

 public:
  void Start() override { StartCoroutine(WaitAFrame()); }

 private:
  static engine::Routine WaitAFrame();
};
