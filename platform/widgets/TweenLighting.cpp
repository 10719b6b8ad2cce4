/*
 * Animates a light's intensity and colour together from one factor, so both keep the same timing.
 * Begin records the light's present state as the start, and the form without a colour passes on to
 * the one with it.
 */
#include "platform/widgets/TweenLighting.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/media/Light.h"

float TweenLighting::value() const {
  if (auto* light = GetComponent<engine::Light>()) return light->intensity();
  return 0.0f;
}

void TweenLighting::set_value(float intensity) {
  if (auto* light = GetComponent<engine::Light>()) light->set_intensity(intensity);
}

engine::Color TweenLighting::color() const {
  if (auto* light = GetComponent<engine::Light>()) return light->color();
  return engine::Color::white();
}

void TweenLighting::set_color(const engine::Color& color) {
  if (auto* light = GetComponent<engine::Light>()) light->set_color(color);
}

void TweenLighting::OnUpdate(float factor, bool) {
  // From 1 to 3, a factor of 0.5 gives 2, and a curve overshooting to 1.2 still gives 3.
  set_value(engine::Mathf::Lerp(from, to, factor));
  set_color(engine::Color::Lerp(fromColor, toColor, factor));
}

TweenLighting* TweenLighting::Begin(engine::GameObject* go, float duration, float intensity) {
  // Checked here because the light is looked up on the object before the other overload can test
  // it.
  if (go == nullptr) return nullptr;
  const auto* light = go->GetComponent<engine::Light>();
  // The colour read now becomes the end colour as well as the start, so a colour blend under way
  // stops where it is.
  return Begin(go, duration, intensity, light != nullptr ? light->color() : engine::Color::white());
}

TweenLighting* TweenLighting::Begin(engine::GameObject* go, float duration, float intensity,
                                    const engine::Color& color) {
  TweenLighting* tween = UITweener::Begin<TweenLighting>(go, duration);
  if (tween == nullptr) return nullptr;
  // Records intensity and colour, and must precede EndAtOnceIfInstant, which may change the light.
  tween->SetStartToCurrentValue();
  tween->to = intensity;
  tween->toColor = color;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenLighting::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenLighting::from);
  fields.Add("to", &TweenLighting::to);
  fields.Add("fromColor", &TweenLighting::fromColor);
  fields.Add("toColor", &TweenLighting::toColor);
}

ENGINE_REGISTER_COMPONENT(TweenLighting);
