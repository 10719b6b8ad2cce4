/*
 * Writes presses, back keys and popup changes to the sink in the order they happen. Poll compares
 * the popup with `lastPopup_` and stays silent when they are equal, so extra calls add no lines.
 */
#include "game/ui/controls/UITrace.h"

#include "platform/base/Format.h"
#include "platform/engine/core/Time.h"

std::string UITrace::Press(std::string_view path) {
  // What the press changes shows after the press line, not before it.
  Poll();
  std::string why = UIPlayer::Press(path);
  if (why.empty()) {
    Emit("press " + std::string(path));
  } else {
    Emit("press " + std::string(path) + ": could not land: " + why);
  }
  Poll();
  return why;
}

void UITrace::Back() {
  // Only polled beforehand: the key's effect comes in a later frame and is left to that frame's
  // Poll.
  Poll();
  UIPlayer::Back();
  Emit("key back");
}

void UITrace::Poll() {
  std::optional<UIPlayer::PopupView> now = UIPlayer::Popup();
  if (now == lastPopup_) return;
  if (now) {
    Emit("popup " + UIPlayer::Describe(*now));
  } else {
    Emit("popup hidden");
  }
  lastPopup_ = std::move(now);
}

void UITrace::Emit(const std::string& text) const {
  if (!sink_) return;
  sink_(base::Format("{0} {1:F3}s ", engine::Time::frameCount(),
                     static_cast<double>(engine::Time::realtimeSinceStartup())) +
        text);
}
