/*
 * Blends an object's local scale between two vectors, with Begin starting from the scale it has
 * now.
 */
#include "platform/widgets/TweenScale.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

void TweenScale::OnUpdate(float factor, bool) {
  // Each axis is blended without a clamp: from 1 to 2, a factor of 1.25 gives 2.25, and a factor
  // of -0.25 gives 0.75.
  set_value(from * (1.0f - factor) + to * factor);
}

TweenScale* TweenScale::Begin(engine::GameObject* go, float duration,
                              const engine::Vector3& scale) {
  TweenScale* tween = UITweener::Begin<TweenScale>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = scale;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenScale::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenScale::from);
  fields.Add("to", &TweenScale::to);
}

ENGINE_REGISTER_COMPONENT(TweenScale);
