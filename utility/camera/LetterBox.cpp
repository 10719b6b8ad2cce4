/*
 * Fits a camera's viewport to a chosen aspect ratio. Awake settles the camera, trying the assigned
 * one, then one on this object, then the main one, and destroys this component if all three fail.
 * Start then computes the wanted aspect and sets the viewport; nothing here repeats that when the
 * screen size changes later.
 */
#include "utility/camera/LetterBox.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/math/Rect.h"
#include "utility/DebugU.h"

namespace Brumel {

float LetterBox::TargetAspect(Orientation orientation, AspectRatio ratio) {
  // These starting values serve Aspect3by2, which has no case of its own, as well as a stored
  // number that matches no enumerator.
  float longSide = 3.0f;
  float shortSide = 2.0f;
  switch (ratio) {
    case AspectRatio::Aspect16by9:
      longSide = 16.0f;
      shortSide = 9.0f;
      break;
    case AspectRatio::Aspect16by10:
      longSide = 16.0f;
      shortSide = 10.0f;
      break;
    default:
      break;
  }
  return orientation == Orientation::Portrait ? shortSide / longSide : longSide / shortSide;
}

void LetterBox::Awake() {
  if (!m_targetCamera) m_targetCamera = GetComponent<engine::Camera>();
  if (!m_targetCamera) m_targetCamera = engine::Camera::main();
  if (m_targetCamera) return;
  if (DebugU::enabled()) engine::Debug::LogWarning("No camare has been found.");
  engine::Object::Destroy(this);
}

void LetterBox::Start() {
  engine::Camera* camera = m_targetCamera.get();
  if (camera == nullptr) return;
  m_aspect = TargetAspect(m_orientation, m_aspectRation);
  // The screen's aspect over the wanted one is the band's share of the screen height. A 1080 by
  // 2400 screen and a 9 by 16 picture give 0.45 / 0.5625 = 0.8, so the band starts at 0.1 and
  // leaves 0.1 free above it.
  const float r = static_cast<float>(engine::Screen::width()) /
                  static_cast<float>(engine::Screen::height()) / m_aspect;
  camera->set_rect(engine::Rect(0.0f, (1.0f - r) * 0.5f, 1.0f, r));
}

void LetterBox::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_orientation", &LetterBox::m_orientation);
  fields.Add("m_aspectRation", &LetterBox::m_aspectRation);
  fields.Add("m_targetCamera", &LetterBox::m_targetCamera);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::LetterBox);
