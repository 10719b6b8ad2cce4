#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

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
