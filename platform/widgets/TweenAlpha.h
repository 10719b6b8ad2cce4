#pragma once

#include "platform/widgets/UITweener.h"

// Fades the alpha of the widget on its object, or of its panel when the object
// has no widget. Without either it does nothing.
class TweenAlpha : public UITweener {
  ENGINE_COMPONENT(TweenAlpha, UITweener)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  TweenAlpha() = default;
  TweenAlpha(const TweenAlpha&) = default;

  float from = 1.0f;
  float to = 1.0f;

  float value() const;
  void set_value(float alpha);

  static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
