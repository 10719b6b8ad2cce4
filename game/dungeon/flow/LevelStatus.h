#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

// How many items a level asks for; nothing reads it yet.
class LevelStatus : public engine::Behaviour {
  ENGINE_COMPONENT(LevelStatus, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  int32_t itemsNeeded = 20;

  void Awake() override {}
};
