/*
 * Turns a camera's orthographic size and aspect into four corner offsets, and those into four
 * world-space lines appended to the caller's list. The offsets go through the scale, rotation and
 * position of this object, not of m_targetCamera, which may sit on another one.
 */
#include "utility/camera/CameraDrawBorder2D.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace Brumel {

void CameraDrawBorder2D::OnDrawSceneOverlay(std::vector<SceneLine>& lines) {
  engine::Camera* camera = m_targetCamera.get();
  if (camera == nullptr) {
    // A camera on this object is preferred to the main one. The result is stored, so a later call
    // can draw with it.
    m_targetCamera = GetComponent<engine::Camera>();
    if (!m_targetCamera) m_targetCamera = engine::Camera::main();
    return;
  }
  if (!camera->orthographic()) return;

  const engine::Vector3 position = transform()->position();
  if (position != m_cachedPos || camera->orthographicSize() != m_cachedSize) {
    m_cachedPos = position;
    m_cachedSize = camera->orthographicSize();
  }
  // The orthographic size is half the view's height: a size of 5 with an aspect of 1.6 gives h = 5
  // and w = 8, an outline 16 wide and 10 high before scaling.
  const float h = camera->orthographicSize();
  const float w = h * camera->aspect();
  topLeft = {w, h, 0.0f};
  bottomLeft = {w, -h, 0.0f};
  topRight = {-w, h, 0.0f};
  bottomRight = {-w, -h, 0.0f};

  const engine::Quaternion rotation = transform()->rotation();
  const engine::Vector3 scale = transform()->lossyScale();
  auto world = [&](const engine::Vector3& local) {
    return position + rotation * engine::Vector3::Scale(local, scale);
  };
  // The lines form a ring, each starting at the corner where the one before it ended, and the last
  // returns to the first corner.
  lines.push_back({world(topLeft), world(bottomLeft), m_borderColor});
  lines.push_back({world(bottomLeft), world(bottomRight), m_borderColor});
  lines.push_back({world(bottomRight), world(topRight), m_borderColor});
  lines.push_back({world(topRight), world(topLeft), m_borderColor});
}

void CameraDrawBorder2D::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_targetCamera", &CameraDrawBorder2D::m_targetCamera);
  fields.Add("m_borderColor", &CameraDrawBorder2D::m_borderColor);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::CameraDrawBorder2D);
