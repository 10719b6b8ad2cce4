#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

// A plain mover: the keyboard axes "Horizontal" and "Vertical" times `speed` move
// the object's character controller each physics step.
class MovementScript : public engine::Behaviour {
  ENGINE_COMPONENT(MovementScript, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  float speed = 6.0f;

  void FixedUpdate() override;
};
