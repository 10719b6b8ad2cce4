#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/controls/UIPlayer.h"

// A running account of what a player does and sees, a line each, stamped with
// the frame and the time since launch: each press or why it could not land,
// the back key, and each popup as it shows or hides. Tests keep the lines;
// a scripted run prints them.
class UITrace {
 public:
  using Sink = std::function<void(const std::string& line)>;
  explicit UITrace(Sink sink) : sink_(std::move(sink)) {}

  // Presses through `UIPlayer::Press` and reports it; returns the reason it
  // could not land, "" when it did.
  std::string Press(std::string_view path);
  void Back();
  // Once a frame: reports the popup when what it shows has changed.
  void Poll();

 private:
  void Emit(const std::string& text) const;

  Sink sink_;
  std::optional<UIPlayer::PopupView> lastPopup_;
};
