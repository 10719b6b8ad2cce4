#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"

// The timed text over the game scene. Only what the game-scene hub calls is
// here; the label's colours and fade come with the HUD.
class TextOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(TextOverlay, engine::Behaviour)

 public:
  // Shows the text and hides it again after `duration` scaled seconds, unless
  // it was stopped meanwhile.
  engine::Routine ShowText(std::string text, float duration);
  void StopText();

  const std::string& text() const { return text_; }
  bool shown() const { return shown_; }

 private:
  std::string text_;
  bool shown_ = false;
  bool interrupted_ = false;
};
