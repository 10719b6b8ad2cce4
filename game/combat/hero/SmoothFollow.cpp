/*
 * Moves a camera behind a target with damping. Awake publishes the component as the shared
 * instance and Start looks for the object tagged Player. LateUpdate then passes the settings to
 * the static Follow, which holds the motion itself and touches no member, so another class can
 * call it with its own values. The results of each step are copied to members, but the next step
 * starts again from the camera's transform.
 */
#include "game/combat/hero/SmoothFollow.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

ENGINE_REGISTER_COMPONENT(SmoothFollow);

namespace {

const engine::StaticsRegistration kReset{"SmoothFollow", [] { SmoothFollow::m_instance = {}; }};

}  // namespace

void SmoothFollow::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_target", &SmoothFollow::m_target);
  fields.Add("m_distance", &SmoothFollow::m_distance);
  fields.Add("m_height", &SmoothFollow::m_height);
  fields.Add("m_useFixedAngle", &SmoothFollow::m_useFixedAngle);
  fields.Add("m_fixedAngle", &SmoothFollow::m_fixedAngle);
  fields.Add("m_heightLerp", &SmoothFollow::m_heightLerp);
  fields.Add("m_rotationLerp", &SmoothFollow::m_rotationLerp);
}

// The lerp factor is the damping times the frame time: with rotationLerp 3 and 0.02 seconds a step
// covers 0.06 of the remaining turn, 5.4 of 90 degrees.
SmoothFollow::Step SmoothFollow::Follow(engine::Transform& camera, const engine::Transform& target,
                                        const Damping& damping, float deltaTime) {
  using engine::Mathf;
  Step step;
  step.wantedRotAngle = target.eulerAngles().y;
  step.wantedHeight = target.position().y + damping.height;
  step.curRotAngle = camera.eulerAngles().y;
  step.curHeight = camera.position().y;
  step.curRotAngle =
      Mathf::LerpAngle(step.curRotAngle, step.wantedRotAngle, damping.rotationLerp * deltaTime);
  step.curHeight = Mathf::Lerp(step.curHeight, step.wantedHeight, damping.heightLerp * deltaTime);
  step.curRot = engine::Quaternion::Euler(0.0f, step.curRotAngle, 0.0f);
  engine::Vector3 position =
      target.position() - (step.curRot * engine::Vector3::forward()) * damping.distance;
  // The offset lies flat behind the target, so its height is replaced by the damped one. LookAt
  // comes last because it needs the final position.
  position.y = step.curHeight;
  camera.set_position(position);
  camera.LookAt(target);
  return step;
}

void SmoothFollow::Awake() {
  m_instance = engine::Ref<SmoothFollow>(this);
}

void SmoothFollow::Start() {
  // A hero found here replaces a target set in the scene data; without one that target stays.
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
    m_target = engine::Ref<engine::Transform>(hero->transform());
  }
}

void SmoothFollow::LateUpdate() {
  engine::Transform* target = m_target.get();
  if (target == nullptr) return;
  // The braces fill Damping by position and all four are floats, so a swapped pair would still
  // compile.
  const Step step =
      Follow(*transform(), *target, {m_distance, m_height, m_heightLerp, m_rotationLerp},
             engine::Time::deltaTime());
  m_wantedRotAngle = step.wantedRotAngle;
  m_wantedHeight = step.wantedHeight;
  m_curRotAngle = step.curRotAngle;
  m_curHeight = step.curHeight;
  m_curRot = step.curRot;
  // Runs after the step, so it changes only the yaw; the position still comes from the damped
  // angle.
  if (m_useFixedAngle) {
    engine::Vector3 angles = transform()->localEulerAngles();
    angles.y = m_fixedAngle;
    transform()->set_localEulerAngles(angles);
  }
}

void SmoothFollow::OnDestroy() {
  // A follow that woke later may have taken the slot, and then it must keep it.
  if (m_instance.get() == this) m_instance = {};
}
