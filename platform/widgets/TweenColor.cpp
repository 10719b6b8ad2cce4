/*
 * Drives a colour through accessors that look for a widget first, then a renderer, then a light.
 * The components are looked up again at each access and not cached, so one added or removed during
 * the tween is taken into account. Begin takes the colour found at that moment as the start.
 */
#include "platform/widgets/TweenColor.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Renderer.h"
#include "platform/widgets/UIWidget.h"

engine::Color TweenColor::value() const {
  if (auto* widget = GetComponent<UIWidget>()) return widget->color();
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    if (const auto& material = renderer->material()) return material->color();
  }
  if (auto* light = GetComponent<engine::Light>()) return light->color();
  // White stands in when there is no colour to read, so from is still defined.
  return engine::Color::white();
}

void TweenColor::set_value(const engine::Color& color) {
  if (auto* widget = GetComponent<UIWidget>()) {
    widget->set_color(color);
  } else if (auto* renderer = GetComponent<engine::Renderer>()) {
    if (const auto& material = renderer->material()) material->set_color(color);
  } else if (auto* light = GetComponent<engine::Light>()) {
    light->set_color(color);
  }
}

void TweenColor::OnUpdate(float factor, bool) {
  set_value(engine::Color::Lerp(from, to, factor));
}

TweenColor* TweenColor::Begin(engine::GameObject* go, float duration, const engine::Color& color) {
  TweenColor* tween = UITweener::Begin<TweenColor>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = color;
  // Both ends are set before this call, so they are in place if the tween ends right here.
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenColor::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenColor::from);
  fields.Add("to", &TweenColor::to);
}

ENGINE_REGISTER_COMPONENT(TweenColor);
