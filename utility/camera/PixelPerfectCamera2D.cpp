/*
 * Derives a scale from the screen size and the native resolution along one chosen side, and sets
 * the camera's orthographic size from it. Awake does this once and makes the instance the shared
 * one that main returns. After a setting or the screen size changes, Resize has to be called
 * again, since the setters only store their values.
 */
#include "utility/camera/PixelPerfectCamera2D.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/media/Camera.h"

namespace Brumel {

// The shared reference is static and belongs to no instance, so it is emptied through this
// registered callback.
const engine::StaticsRegistration PixelPerfectCamera2D::kReset{"PixelPerfectCamera2D",
                                                               [] { m_main = nullptr; }};

PixelPerfectCamera2D* PixelPerfectCamera2D::main() {
  if (!m_main) m_main = engine::FindObjectOfType<PixelPerfectCamera2D>();
  if (!m_main) {
    engine::Debug::LogWarning(
        "[PixelPerfectCamera2D] There is no PixelPerfectCamera2D in the scene;");
  }
  return m_main.get();
}

void PixelPerfectCamera2D::Awake() {
  m_main = this;
  Resize();
}

void PixelPerfectCamera2D::OnDestroy() {
  // With the reference empty, the next call of main searches the scene again.
  m_main = nullptr;
}

void PixelPerfectCamera2D::Resize() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (camera == nullptr || !camera->orthographic()) return;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  if (m_basedOn == BasedOn::height) {
    // A screen 480 pixels high and a native height of 160 give a scale of 3; at 1 pixel per unit
    // the size becomes 240 / 3 = 80, half the native height.
    m_scale = height / m_nativeResolution.y;
    camera->set_orthographicSize(height * 0.5f / (m_scale * m_pixelsToUnits));
  } else {
    m_scale = width / m_nativeResolution.x;
    // The size measures half the height, so the half width is divided by the aspect: 960 pixels
    // over a native 240 give a scale of 4, a half width of 120 and, at an aspect of 1.5, a size of
    // 80.
    camera->set_orthographicSize(width * 0.5f / (m_scale * m_pixelsToUnits) / camera->aspect());
  }
}

void PixelPerfectCamera2D::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_basedOn", &PixelPerfectCamera2D::m_basedOn);
  fields.Add("m_nativeResolution", &PixelPerfectCamera2D::m_nativeResolution);
  fields.Add("m_pixelsToUnits", &PixelPerfectCamera2D::m_pixelsToUnits);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::PixelPerfectCamera2D);
