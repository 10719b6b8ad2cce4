#pragma once

#include <vector>

#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIButtonColor.h"

// A tinted button with a list of click handlers. Handlers bound by method name
// receive the button's own object as the argument, so one handler can serve
// many buttons. A disabled button shows `disabledColor` and takes no touches.
class UIButton : public UIButtonColor {
  ENGINE_COMPONENT(UIButton, UIButtonColor)

 public:
  UIButton() = default;
  UIButton(const UIButton&) = default;

  // The button whose click handlers are running; none at other times.
  static UIButton* current();

  std::vector<EventDelegate> onClick;

  bool isEnabled() const override { return isActiveAndEnabled() && mEnabled; }
  void set_isEnabled(bool enabled);

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);
  void OnClick();

 private:
  bool mEnabled = true;
};
