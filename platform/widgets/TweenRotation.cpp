/*
 * Turns an object's local rotation between two Euler triples, either axis by axis or as one
 * quaternion blend. Begin converts both the current and the requested rotation to Euler angles,
 * since that is the form the end points are kept in.
 */
#include "platform/widgets/TweenRotation.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Mathf.h"

void TweenRotation::OnUpdate(float factor, bool) {
  if (quaternionLerp) {
    // From 350 to 10 degrees on one axis, this goes the 20 degrees through 0; the per-axis path
    // below passes through 180 at factor 0.5.
    set_value(engine::Quaternion::Slerp(engine::Quaternion::Euler(from),
                                        engine::Quaternion::Euler(to), factor));
    return;
  }
  // An overshooting factor such as 1.1 counts as 1 here, so the angles stop at the ends.
  const float t = engine::Mathf::Clamp01(factor);
  set_value(engine::Quaternion::Euler(engine::Mathf::Lerp(from.x, to.x, t),
                                      engine::Mathf::Lerp(from.y, to.y, t),
                                      engine::Mathf::Lerp(from.z, to.z, t)));
}

TweenRotation* TweenRotation::Begin(engine::GameObject* go, float duration,
                                    const engine::Quaternion& rotation) {
  TweenRotation* tween = UITweener::Begin<TweenRotation>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value().eulerAngles();
  tween->to = rotation.eulerAngles();
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenRotation::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenRotation::from);
  fields.Add("to", &TweenRotation::to);
  fields.Add("quaternionLerp", &TweenRotation::quaternionLerp);
}

ENGINE_REGISTER_COMPONENT(TweenRotation);
