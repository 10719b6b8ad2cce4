#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/physics/BoxCollider.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Moves a camera (or its own object) after a target in x and y, with a dead
// zone, smoothing and level bounds for the view. The runtime has no 2D physics:
// the level bounds are a box collider, of which x and y count.
class SmoothFollow2D : public engine::Behaviour {
  ENGINE_COMPONENT(SmoothFollow2D, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Camera/2D SmoothFollow";

  engine::Transform* target() const { return m_target.get(); }
  void set_target(engine::Transform* value) { m_target = value; }

  // On only while a target is set.
  bool isFollowing() const { return m_following && m_target; }
  void set_isFollowing(bool value) { m_following = value && m_target; }
  // A limit and a camera are both set.
  bool hasBounds() const { return m_cameraLimit && m_camera; }
  void SetCameraLimit(engine::BoxCollider* cameraLimit);

  engine::Vector2 m_margin{1.0f, 1.0f};
  bool m_smooth = true;
  engine::Vector2 m_smoothSpeed{4.0f, 4.0f};
  engine::Ref<engine::Camera> m_camera;

  // The depth kept while following.
  float z = 0.0f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  engine::Ref<engine::Transform> m_target;
  engine::Ref<engine::BoxCollider> m_cameraLimit;
  engine::Bounds m_bounds;
  engine::Ref<engine::Transform> m_t;
  bool m_following = true;
};

}  // namespace Brumel
