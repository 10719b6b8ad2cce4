#pragma once

#include "platform/engine/core/Behaviour.h"

// The tournament's equipment draw. Only what the free-draw video button calls
// is here; the draw itself comes with the wave modes.
class EquipDraw : public engine::Behaviour {
  ENGINE_COMPONENT(EquipDraw, engine::Behaviour)

 public:
  // Set once the player has drawn; a free draw clears it.
  bool hasDrawn = false;

  // Starts a new equipment draw.
  virtual void DrawButton();
};
