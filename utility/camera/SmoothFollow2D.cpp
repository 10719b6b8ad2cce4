/*
 * Moves a transform towards the target in LateUpdate: it picks a new x and y, clamps them to the
 * level bounds if there are any, and writes them back with a fixed depth. Awake chooses the
 * camera's transform or else its own and records that depth. Start and SetCameraLimit store the
 * limit's bounds, which the clamp reads on later frames.
 */
#include "utility/camera/SmoothFollow2D.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/math/Mathf.h"

namespace Brumel {

void SmoothFollow2D::Awake() {
  engine::Camera* camera = m_camera.get();
  m_t = camera != nullptr ? camera->transform() : transform();
  z = m_t->position().z;
}

void SmoothFollow2D::Start() {
  if (hasBounds()) m_bounds = m_cameraLimit->bounds();
}

void SmoothFollow2D::SetCameraLimit(engine::BoxCollider* cameraLimit) {
  m_cameraLimit = cameraLimit;
  // The camera has to be assigned before this call, because hasBounds asks for both. The stored
  // bounds are not refreshed each frame, so a limit that moves or changes size has to be passed in
  // again.
  if (hasBounds()) m_bounds = m_cameraLimit->bounds();
}

void SmoothFollow2D::LateUpdate() {
  engine::Transform* moved = m_t.get();
  if (moved == nullptr) return;
  const engine::Vector3 position = moved->position();
  float x = position.x;
  float y = position.y;
  // This also guards the use of m_target below, as isFollowing is false without a target.
  if (!isFollowing()) return;

  const engine::Vector3 goal = m_target->position();
  if (m_smooth) {
    const float dt = engine::Time::deltaTime();
    // Each axis has its own dead zone. With a margin of 1, a target 0.8 away leaves x alone; one 3
    // away, at speed 4 and a frame of 0.02 seconds, moves x by 3 * 0.08 = 0.24.
    if (engine::Mathf::Abs(x - goal.x) > m_margin.x) {
      x = engine::Mathf::Lerp(x, goal.x, m_smoothSpeed.x * dt);
    }
    if (engine::Mathf::Abs(y - goal.y) > m_margin.y) {
      y = engine::Mathf::Lerp(y, goal.y, m_smoothSpeed.y * dt);
    }
  } else {
    x = goal.x;
    y = goal.y;
  }

  if (hasBounds()) {
    // The limits are drawn in by half the view, so that its edges and not just its centre stay
    // inside: bounds from -20 to 20 and a half width of 8 let x run from -12 to 12.
    const float halfHeight = m_camera->orthographicSize();
    const float halfWidth = halfHeight * static_cast<float>(engine::Screen::width()) /
                            static_cast<float>(engine::Screen::height());
    const engine::Vector3 lo = m_bounds.min();
    const engine::Vector3 hi = m_bounds.max();
    x = engine::Mathf::Clamp(x, lo.x + halfWidth, hi.x - halfWidth);
    y = engine::Mathf::Clamp(y, lo.y + halfHeight, hi.y - halfHeight);
  }
  moved->set_position({x, y, z});
}

void SmoothFollow2D::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_target", &SmoothFollow2D::m_target);
  fields.Add("m_margin", &SmoothFollow2D::m_margin);
  fields.Add("m_smooth", &SmoothFollow2D::m_smooth);
  fields.Add("m_smoothSpeed", &SmoothFollow2D::m_smoothSpeed);
  fields.Add("m_camera", &SmoothFollow2D::m_camera);
  fields.Add("m_cameraLimit", &SmoothFollow2D::m_cameraLimit);
  fields.Add("m_following", &SmoothFollow2D::m_following);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::SmoothFollow2D);
