#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

// The end-of-level screen. Only what the game-scene hub calls is here; the
// panels and their reports come with the screens.
class EndLevelScreen : public engine::Behaviour {
  ENGINE_COMPONENT(EndLevelScreen, engine::Behaviour)

 public:
  virtual void ShowVictory(int32_t levelStars);
  virtual void ShowDefeat();
};
