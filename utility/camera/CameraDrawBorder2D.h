#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/Camera.h"
#include "utility/camera/SceneLine.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Outlines an orthographic camera's view in the scene editor's overlay.
class CameraDrawBorder2D : public engine::Behaviour {
  ENGINE_COMPONENT(CameraDrawBorder2D, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Camera/Draw Border 2D";

  engine::Ref<engine::Camera> m_targetCamera;
  engine::Color m_borderColor{0.8f, 0.5f, 0.2f, 1.0f};

  // The view's corners in this object's own space.
  engine::Vector3 topLeft;
  engine::Vector3 bottomLeft;
  engine::Vector3 topRight;
  engine::Vector3 bottomRight;

  // Called by the editor when it draws scene overlays: adds the border's four
  // lines. Without a camera it looks one up and draws nothing this time; a
  // perspective camera draws nothing.
  void OnDrawSceneOverlay(std::vector<SceneLine>& lines);

  static void DeclareFields(engine::FieldTable& fields);

 private:
  engine::Vector3 m_cachedPos;
  float m_cachedSize = 0.0f;
};

}  // namespace Brumel
