#pragma once

#include "platform/engine/core/Behaviour.h"

// A button with an enabled and a disabled look. Only the switch the
// game-scene hub uses is here; the sprites come with the button widgets.
class UIButtonState : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonState, engine::Behaviour)

 public:
  // Enables or disables the button underneath.
  void SetEnable(bool val);
};
