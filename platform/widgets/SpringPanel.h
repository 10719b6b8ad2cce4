#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/EventDelegate.h"

// Springs its object's local position towards `target`: each frame it closes
// the fraction 1 - e^(-strength x dt) of the distance left, on real time, and
// stops at the target once within a hundredth of a unit.
class SpringPanel : public engine::Behaviour {
  ENGINE_COMPONENT(SpringPanel, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  SpringPanel() = default;
  SpringPanel(const SpringPanel&) = default;

  engine::Vector3 target = engine::Vector3::zero();
  float strength = 10.0f;
  // Called once the target is reached; named methods receive the spring.
  std::vector<EventDelegate> onFinished;

  // Starts (or retargets) the spring of an object.
  static SpringPanel* Begin(engine::GameObject* go, const engine::Vector3& position,
                            float strength);

  void Update() override;
};
