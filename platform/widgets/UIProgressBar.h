#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIWidget.h"

// A bar that shows a value from 0 to 1 as the fill amount of its foreground
// sprite. Code sets the value; the bar calls `onChange` when it changes.
class UIProgressBar : public engine::Behaviour {
  ENGINE_COMPONENT(UIProgressBar, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  UIProgressBar() = default;
  UIProgressBar(const UIProgressBar&) = default;

  // The bar whose change callbacks are running; none at other times.
  static UIProgressBar* current();

  // The widget that shows the value; the widget on the bar's own object when none.
  engine::Ref<UIWidget> foregroundWidget;
  // Named methods receive the bar.
  std::vector<EventDelegate> onChange;

  float value() const { return mValue; }
  // Kept within 0..1.
  void set_value(float value);
  // Shows the value on the foreground again.
  void ForceUpdate();

  void Start() override;

 private:
  float mValue = 1.0f;
};
