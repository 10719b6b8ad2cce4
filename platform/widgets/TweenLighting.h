#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/widgets/UITweener.h"

namespace engine {
class FieldTable;
}

// Moves the intensity of the light on its object from `from` to `to` and blends
// its colour from `fromColor` to `toColor`, both stopping at the ends whatever
// the curve does. Without a light it does nothing.
class TweenLighting : public UITweener {
  ENGINE_COMPONENT(TweenLighting, UITweener)

 public:
  TweenLighting() = default;
  TweenLighting(const TweenLighting&) = default;

  float from = 1.0f;
  float to = 1.0f;
  engine::Color fromColor = engine::Color::white();
  engine::Color toColor = engine::Color::white();

  // The light's intensity; 0 without a light.
  float value() const;
  void set_value(float intensity);
  // The light's colour; white without a light.
  engine::Color color() const;
  void set_color(const engine::Color& color);

  // Keeps the light's present colour.
  static TweenLighting* Begin(engine::GameObject* go, float duration, float intensity);
  static TweenLighting* Begin(engine::GameObject* go, float duration, float intensity,
                              const engine::Color& color);

  void SetStartToCurrentValue() override {
    from = value();
    fromColor = color();
  }
  void SetEndToCurrentValue() override {
    to = value();
    toColor = color();
  }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
