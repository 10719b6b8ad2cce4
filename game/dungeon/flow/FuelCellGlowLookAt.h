#pragma once

#include "platform/engine/core/Behaviour.h"

// Keeps its object facing the main camera, only while its renderer is seen.
class FuelCellGlowLookAt : public engine::Behaviour {
  ENGINE_COMPONENT(FuelCellGlowLookAt, engine::Behaviour)

 public:
  void Update() override;
  void OnBecameVisible() override { set_enabled(true); }
  void OnBecameInvisible() override { set_enabled(false); }
};
