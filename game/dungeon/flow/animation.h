#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"

// Opens and closes its object's animation when the pointer comes onto it; every
// entry plays its own open and close.
class animation : public engine::Behaviour {
  ENGINE_COMPONENT(animation, engine::Behaviour)

 public:
  void OnMouseEnter() override { StartCoroutine(OpenAndClose()); }

 private:
  engine::Routine OpenAndClose();
};
