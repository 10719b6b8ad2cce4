/*
 * Turns a transform's local rotation between two sets of Euler angles, either by slerping
 * quaternions or by interpolating each angle. Begin converts both rotations to angles, because the
 * ends are stored that way.
 */
#include "utility/tween/TweenRotationU.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

#include "platform/engine/math/Mathf.h"

namespace Brumel {

engine::Transform* TweenRotationU::cachedTransform() {
  if (!mTrans) mTrans = transform();
  return mTrans.get();
}

void TweenRotationU::OnUpdate(float factor, bool) {
  if (quaternionLerp) {
    set_value(engine::Quaternion::Slerp(engine::Quaternion::Euler(from),
                                        engine::Quaternion::Euler(to), factor));
    return;
  }
  // With y going from 350 to 10, halfway is 180 here, the long way round, where the quaternion
  // branch passes through 0. One clamped t keeps the three axes in step and stops them at the
  // ends.
  const float t = engine::Mathf::Clamp01(factor);
  set_value(engine::Quaternion::Euler(engine::Mathf::Lerp(from.x, to.x, t),
                                      engine::Mathf::Lerp(from.y, to.y, t),
                                      engine::Mathf::Lerp(from.z, to.z, t)));
}

TweenRotationU* TweenRotationU::Begin(engine::GameObject* go, float duration,
                                      const engine::Quaternion& rotation) {
  TweenRotationU* tween = AbsTweener::Begin<TweenRotationU>(go, duration);
  if (tween == nullptr) return nullptr;
  // quaternionLerp is not touched, so a new tweener interpolates the angles.
  tween->from = tween->value().eulerAngles();
  tween->to = rotation.eulerAngles();
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenRotationU::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenRotationU::from);
  fields.Add("to", &TweenRotationU::to);
  fields.Add("quaternionLerp", &TweenRotationU::quaternionLerp);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TweenRotationU);
