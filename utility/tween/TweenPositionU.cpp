/*
 * Moves a transform between two points, in world or local space. The worldSpace flag picks the
 * space for value and set_value alike, so from and to must be given in that space.
 */
#include "utility/tween/TweenPositionU.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace Brumel {

engine::Transform* TweenPositionU::cachedTransform() {
  if (!mTrans) mTrans = transform();
  return mTrans.get();
}

engine::Vector3 TweenPositionU::value() {
  return worldSpace ? cachedTransform()->position() : cachedTransform()->localPosition();
}

void TweenPositionU::set_value(const engine::Vector3& value) {
  if (worldSpace) {
    cachedTransform()->set_position(value);
  } else {
    cachedTransform()->set_localPosition(value);
  }
}

void TweenPositionU::OnUpdate(float factor, bool) {
  // Unclamped: going from 10 to 20 with a factor of 1.2 gives 10 * -0.2 + 20 * 1.2 = 22.
  set_value(from * (1.0f - factor) + to * factor);
}

// Leaves worldSpace as it is: false on a new tweener, the earlier setting on a reused one.
TweenPositionU* TweenPositionU::Begin(engine::GameObject* go, float duration,
                                      const engine::Vector3& position) {
  TweenPositionU* tween = AbsTweener::Begin<TweenPositionU>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = position;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

TweenPositionU* TweenPositionU::Begin(engine::GameObject* go, float duration,
                                      const engine::Vector3& position, bool worldSpace) {
  TweenPositionU* tween = AbsTweener::Begin<TweenPositionU>(go, duration);
  if (tween == nullptr) return nullptr;
  // Must come before value(), which reads the start in the chosen space.
  tween->worldSpace = worldSpace;
  tween->from = tween->value();
  tween->to = position;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenPositionU::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenPositionU::from);
  fields.Add("to", &TweenPositionU::to);
  fields.Add("worldSpace", &TweenPositionU::worldSpace);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TweenPositionU);
