/*
 * Scales a transform between two vectors, from the local scale it has when Begin is called to the
 * one passed in.
 */
#include "utility/tween/TweenScaleU.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace Brumel {

engine::Transform* TweenScaleU::cachedTransform() {
  if (!mTrans) mTrans = transform();
  return mTrans.get();
}

void TweenScaleU::OnUpdate(float factor, bool) {
  // Unclamped: going from 1 to 0 with a factor of 1.1 gives -0.1, which mirrors the object.
  set_value(from * (1.0f - factor) + to * factor);
}

TweenScaleU* TweenScaleU::Begin(engine::GameObject* go, float duration,
                                const engine::Vector3& scale) {
  TweenScaleU* tween = AbsTweener::Begin<TweenScaleU>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = scale;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenScaleU::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenScaleU::from);
  fields.Add("to", &TweenScaleU::to);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TweenScaleU);
