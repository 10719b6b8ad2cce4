/*
 * Measures a smoothed frame time and prepares the text, rectangle and style for showing it. The
 * static functions reach the display object through the single instance; set_enabled(true) makes
 * that object on first use. Showing it recomputes the layout, and Update then rewrites the text
 * whenever the interval has run out.
 */
#include "utility/debug/FPSDisplay.h"

#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Screen.h"

namespace Brumel {

bool FPSDisplay::active() const {
  const FPSDisplayObject* current = m_current.get();
  return current != nullptr && current->gameObject()->activeSelf();
}

bool FPSDisplay::enabled() {
  return instance()->active();
}

void FPSDisplay::set_enabled(bool value) {
  FPSDisplay* display = instance();
  if (!display->m_current) {
    if (!value) return;
    engine::GameObject* go = engine::GameObject::Create("_FPSDisplay");
    display->m_current = go->AddComponent<FPSDisplayObject>();
    engine::Object::DontDestroyOnLoad(go);
  }
  FPSDisplayObject* current = display->m_current.get();
  current->Show(value, current->updateInterval());
}

float FPSDisplay::updateInterval() {
  const FPSDisplayObject* current = instance()->m_current.get();
  return current != nullptr ? current->updateInterval() : 0.0f;
}

void FPSDisplay::set_updateInterval(float seconds) {
  if (FPSDisplayObject* current = instance()->m_current.get()) current->set_updateInterval(seconds);
}

// The order matters: enabling first makes the object that holds the interval, and without an
// object the interval is dropped.
void FPSDisplay::SetEnable(bool value, float interval) {
  set_enabled(value);
  set_updateInterval(interval);
}

// ---------------------------------------------------------------- the display object

void FPSDisplay::FPSDisplayObject::Show(bool value) {
  Show(value, m_interval);
}

void FPSDisplay::FPSDisplayObject::Show(bool value, float interval) {
  gameObject()->SetActive(value);
  // Hiding stops here, so the interval passed along with false is not stored.
  if (!value) return;
  m_interval = interval;
  UpdateDisplay();
}

void FPSDisplay::FPSDisplayObject::UpdateDisplay() {
  m_style = TextStyle();
  m_style.alignment = TextAnchor::MiddleRight;
  m_style.textColor = engine::Color::green();
  const int32_t height = engine::Screen::height();
  // Integer division: a height of 1080 gives 2160 / 75 = 28, so the line spans 1052 to 1080.
  const int32_t strip = (2 * height) / 75;
  m_rect = engine::Rect(0.0f, static_cast<float>(height - strip),
                        static_cast<float>(engine::Screen::width()), static_cast<float>(strip));
  m_style.fontSize = strip;
}

void FPSDisplay::FPSDisplayObject::Update() {
  const float frameTime = engine::Time::unscaledDeltaTime();
  m_delay -= frameTime;
  // Moves a tenth of the way to the newest frame, which steadies the reading: from 0.020, a frame
  // of 0.030 gives 0.021.
  m_deltaTime += (frameTime - m_deltaTime) * 0.1f;
  if (m_delay <= 0.0f) {
    m_fps = "[fps: " + base::ToString(1.0f / m_deltaTime, "F2") +
            " ms:" + base::ToString(m_deltaTime * 1000.0f, "F2") + "]";
    m_delay = m_interval;
  }
}

void FPSDisplay::FPSDisplayObject::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_interval", &FPSDisplayObject::m_interval);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::FPSDisplay::FPSDisplayObject);
