#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

// Throws its object along a parabola (a dropped chest) until its next step
// would cross a collider of the mask; there it stops and disables itself.
class DroppableMover : public engine::Behaviour {
  ENGINE_COMPONENT(DroppableMover, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  float gravity = 10.0f;
  // Layers that stop it (bit per layer).
  int32_t collisionMask = 0;
  engine::Vector3 velocity;
  engine::Vector3 position;

  virtual void Bounce(const engine::Vector3& force);
  void Update() override;
};
