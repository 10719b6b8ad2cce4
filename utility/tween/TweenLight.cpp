/*
 * Drives a light's intensity with the eased factor. The light is looked up at first use and kept,
 * so value, set_value and OnUpdate all reach the same one.
 */
#include "utility/tween/TweenLight.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/math/Mathf.h"

namespace Brumel {

engine::Light* TweenLight::light() {
  if (!m_chached) {
    // Marks the search as done even if no light is found; later calls then fail in Require without
    // searching again.
    m_chached = true;
    m_light = GetComponent<engine::Light>();
  }
  return engine::Require(m_light.get(), "TweenLight: the light");
}

float TweenLight::value() {
  return light()->intensity();
}

void TweenLight::set_value(float intensity) {
  light()->set_intensity(intensity);
}

void TweenLight::OnUpdate(float factor, bool) {
  set_value(engine::Mathf::Lerp(from, to, factor));
}

TweenLight* TweenLight::Begin(engine::GameObject* go, float duration, float intensity) {
  TweenLight* tween = AbsTweener::Begin<TweenLight>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = intensity;
  // Ending this way does not raise onFinished.
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenLight::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenLight::from);
  fields.Add("to", &TweenLight::to);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TweenLight);
