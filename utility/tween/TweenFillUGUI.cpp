/*
 * Drives an image's fill amount with the eased factor; reads and writes both pass through image(),
 * which searches the object once and requires a result on each call.
 */
#include "utility/tween/TweenFillUGUI.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/math/Mathf.h"

namespace Brumel {

engine::Image* TweenFillUGUI::image() {
  if (!m_chached) {
    m_chached = true;
    m_sprite = GetComponent<engine::Image>();
  }
  return engine::Require(m_sprite.get(), "TweenFillUGUI: the image");
}

float TweenFillUGUI::value() {
  return image()->fillAmount();
}

void TweenFillUGUI::set_value(float amount) {
  image()->set_fillAmount(amount);
}

void TweenFillUGUI::OnUpdate(float factor, bool) {
  set_value(engine::Mathf::Lerp(from, to, factor));
}

TweenFillUGUI* TweenFillUGUI::Begin(engine::GameObject* go, float duration, float amount) {
  TweenFillUGUI* tween = AbsTweener::Begin<TweenFillUGUI>(go, duration);
  if (tween == nullptr) return nullptr;
  // Reading the amount now lets a reused tween continue from where it stands: caught at 0.4 with a
  // target of 1, it runs from 0.4 to 1.
  tween->from = tween->value();
  tween->to = amount;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenFillUGUI::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenFillUGUI::from);
  fields.Add("to", &TweenFillUGUI::to);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TweenFillUGUI);
