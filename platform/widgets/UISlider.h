#pragma once

#include "platform/widgets/UIProgressBar.h"

// A progress bar the player can set: a press or a drag puts the value where the
// touch is along the foreground widget, from its left edge (0) to its right (1).
class UISlider : public UIProgressBar {
  ENGINE_COMPONENT(UISlider, UIProgressBar)

 public:
  UISlider() = default;
  UISlider(const UISlider&) = default;

  static void DeclareMessages(engine::MessageTable& table);
  void OnPress(bool isDown);
  void OnDrag(engine::Vector2 delta);

 private:
  void SetFromTouch();
};
