#pragma once

#include "platform/engine/core/Behaviour.h"

// A free-flying debug camera: the mouse turns it, the movement axes fly it.
class cameraMove : public engine::Behaviour {
  ENGINE_COMPONENT(cameraMove, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  float rSpeed = 3.0f;
  float mSpeed = 20.0f;
  // Degrees about the world's up axis and about the left axis.
  float X = 0.0f;
  float Y = 0.0f;

  void Update() override;
};
