#pragma once

#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"

// The free-items offer shown before a level. Only what the store uses is here;
// the offer's draw and its video come with the screens.
class FreeItemsPopup : public engine::Behaviour {
  ENGINE_COMPONENT(FreeItemsPopup, engine::Behaviour)

 public:
  // Raised when the offer is done with, by cancel or by a watched video.
  base::Event<> onActionComplete;

  virtual void Display(bool show);
};
