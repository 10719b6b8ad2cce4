#pragma once

#include "platform/engine/core/Behaviour.h"

// Turns its object about its own vertical axis, 45 degrees a second of game time,
// only while its renderer is seen.
class ObjectRotator : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectRotator, engine::Behaviour)

 public:
  void Update() override;
  void OnBecameVisible() override { set_enabled(true); }
  void OnBecameInvisible() override { set_enabled(false); }
};
