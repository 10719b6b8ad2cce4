/*
 * Applies the eased factor to a colour target on the same object. Cache picks the image first and
 * the text otherwise, and value and set_value go through it, so the search happens at first use.
 * Begin starts from the colour showing at that moment.
 */
#include "utility/tween/TweenColorUGUI.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "utility/DebugU.h"

namespace Brumel {

void TweenColorUGUI::Cache() {
  if (m_chached) return;
  // Set before the search, so a failed one is not repeated and a component added later is not
  // picked up.
  m_chached = true;
  m_image = GetComponent<engine::Image>();
  m_isImage = static_cast<bool>(m_image);
  if (m_isImage) return;
  m_text = GetComponent<engine::Text>();
  if (m_text) return;
  set_enabled(false);
  if (DebugU::enabled()) engine::Debug::LogWarning("Tween Color target is missing;", this);
}

engine::Color TweenColorUGUI::value() {
  Cache();
  // The target is looked up once; one destroyed since then reads as none.
  if (m_isImage) {
    if (engine::Image* image = m_image.get()) return image->color();
  } else if (engine::Text* text = m_text.get()) {
    return text->color();
  }
  return engine::Color::white();
}

void TweenColorUGUI::set_value(const engine::Color& color) {
  Cache();
  if (m_isImage) {
    if (engine::Image* image = m_image.get()) image->set_color(color);
  } else if (engine::Text* text = m_text.get()) {
    text->set_color(color);
  }
}

void TweenColorUGUI::OnUpdate(float factor, bool) {
  set_value(engine::Color::Lerp(from, to, factor));
}

TweenColorUGUI* TweenColorUGUI::Begin(engine::GameObject* go, float duration,
                                      const engine::Color& color) {
  TweenColorUGUI* tween = AbsTweener::Begin<TweenColorUGUI>(go, duration);
  if (tween == nullptr) return nullptr;
  // Both ends must be in place before EndAtOnceIfInstant, which samples the end value when the
  // duration is zero or less.
  tween->from = tween->value();
  tween->to = color;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenColorUGUI::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenColorUGUI::from);
  fields.Add("to", &TweenColorUGUI::to);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TweenColorUGUI);
