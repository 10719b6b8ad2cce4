/*
 * Moves an object's transform between two points in step with the tween's factor. The Begin
 * overloads take the current position as the start, then let EndAtOnceIfInstant deal with the
 * duration. Reads and writes both go through value() and set_value(), so worldSpace picks the same
 * coordinate space for each.
 */
#include "platform/widgets/TweenPosition.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

engine::Vector3 TweenPosition::value() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::set_value(const engine::Vector3& value) {
  if (worldSpace) {
    transform()->set_position(value);
  } else {
    transform()->set_localPosition(value);
  }
}

void TweenPosition::OnUpdate(float factor, bool) {
  // Unclamped blend: from x = 0 to x = 10, a factor of 1.1 gives 11.
  set_value(from * (1.0f - factor) + to * factor);
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration,
                                    const engine::Vector3& position) {
  TweenPosition* tween = UITweener::Begin<TweenPosition>(go, duration);
  if (tween == nullptr) return nullptr;
  // This overload leaves worldSpace as the component has it, and the start is read in that space.
  tween->from = tween->value();
  tween->to = position;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration,
                                    const engine::Vector3& position, bool worldSpace) {
  TweenPosition* tween = UITweener::Begin<TweenPosition>(go, duration);
  if (tween == nullptr) return nullptr;
  // Must be set before value() is called, or the start would be read in the wrong space.
  tween->worldSpace = worldSpace;
  tween->from = tween->value();
  tween->to = position;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenPosition::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenPosition::from);
  fields.Add("to", &TweenPosition::to);
  fields.Add("worldSpace", &TweenPosition::worldSpace);
}

ENGINE_REGISTER_COMPONENT(TweenPosition);
