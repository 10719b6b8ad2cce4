#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

// The follow of the multiplayer scene: the same motion as SmoothFollow, once the
// hero exists.
class SmoothFollowMP : public engine::Behaviour {
  ENGINE_COMPONENT(SmoothFollowMP, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  SmoothFollowMP() = default;
  SmoothFollowMP(const SmoothFollowMP&) = default;

  engine::Ref<engine::Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;
  float wantedRotationAngle = 0.0f;
  float wantedHeight = 0.0f;
  float currentRotationAngle = 0.0f;
  float currentHeight = 0.0f;
  engine::Quaternion currentRotation = engine::Quaternion::identity();

  void Start() override;
  // Looks for the hero every frame until it exists.
  engine::Routine FindTarget();
  void LateUpdate() override;
};
