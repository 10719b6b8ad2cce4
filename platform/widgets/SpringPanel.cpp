/*
 * Eases an object's local position to a target frame by frame, then switches itself off and calls
 * its delegates. Begin reuses the spring already on the object, so a new call retargets it.
 */
#include "platform/widgets/SpringPanel.h"

#include <cmath>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"

SpringPanel* SpringPanel::Begin(engine::GameObject* go, const engine::Vector3& position,
                                float strength) {
  if (go == nullptr) return nullptr;
  SpringPanel* spring = go->GetComponent<SpringPanel>();
  if (spring == nullptr) spring = go->AddComponent<SpringPanel>();
  spring->target = position;
  spring->strength = strength;
  // Drops the delegates of the earlier move, so callers add theirs after Begin returns.
  spring->onFinished.clear();
  spring->set_enabled(true);
  return spring;
}

void SpringPanel::Update() {
  engine::Transform* own = transform();
  const float dt = engine::Time::unscaledDeltaTime();
  // Exponential, so the pace does not depend on the frame rate: strength 10 and dt 0.1 close 1 -
  // e^-1, about 63%, as do two steps of 0.05.
  const float closed = 1.0f - std::exp(-strength * dt);
  engine::Vector3 next = engine::Vector3::LerpUnclamped(own->localPosition(), target, closed);
  const bool arrived = (next - target).magnitude() < 0.01f;
  if (arrived) next = target;
  own->set_localPosition(next);
  if (!arrived) return;
  // Disabled before the delegates run, so one that calls Begin again leaves the spring enabled.
  set_enabled(false);
  SpringPanel* self = this;
  EventDelegate::Execute(onFinished, engine::MessageArg::Of(self));
}

void SpringPanel::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &SpringPanel::target);
  fields.Add("strength", &SpringPanel::strength);
}

ENGINE_REGISTER_COMPONENT(SpringPanel);
