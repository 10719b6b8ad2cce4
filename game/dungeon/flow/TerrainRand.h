#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// Settings for scattering copies of a template over a terrain, read by tools.
class TerrainRand : public engine::Behaviour {
  ENGINE_COMPONENT(TerrainRand, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  engine::Ref<engine::GameObject> prefab;
  int32_t count = 1000;
  float randomRotationX = 0.0f;
  float randomRotationY = 0.0f;
  float randomRotationZ = 0.0f;
};
