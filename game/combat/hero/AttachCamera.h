#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

// A camera held at a fixed offset from a target, looking at it, each physics step.
class AttachCamera : public engine::Behaviour {
  ENGINE_COMPONENT(AttachCamera, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  AttachCamera() = default;
  AttachCamera(const AttachCamera&) = default;

  engine::Ref<engine::Transform> target;
  engine::Vector3 offset{0.0f, 5.0f, -5.0f};

  void FixedUpdate() override;
};
