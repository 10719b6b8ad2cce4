#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

// Keeps its object over a world object (a life bar over an enemy): after every
// frame's updates it moves to the target's world position plus `offset`. With
// no target it stays where it is.
class UIFollowTarget : public engine::Behaviour {
  ENGINE_COMPONENT(UIFollowTarget, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  UIFollowTarget() = default;
  UIFollowTarget(const UIFollowTarget&) = default;

  engine::Ref<engine::Transform> target;
  engine::Vector3 offset = engine::Vector3::zero();

  void LateUpdate() override;
};
