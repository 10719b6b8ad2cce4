#pragma once

#include "platform/engine/math/Color.h"
#include "platform/widgets/UITweener.h"

// Blends the colour of the widget on its object from `from` to `to`; without a
// widget, of its renderer's own material, else of its light; else it does nothing.
class TweenColor : public UITweener {
  ENGINE_COMPONENT(TweenColor, UITweener)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  TweenColor() = default;
  TweenColor(const TweenColor&) = default;

  engine::Color from = engine::Color::white();
  engine::Color to = engine::Color::white();

  engine::Color value() const;
  void set_value(const engine::Color& color);

  static TweenColor* Begin(engine::GameObject* go, float duration, const engine::Color& color);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
