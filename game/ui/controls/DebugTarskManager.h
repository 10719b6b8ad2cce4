#pragma once

#include "platform/engine/core/Behaviour.h"

// Debug tools that stay only in a debug build.
class DebugTarskManager : public engine::Behaviour {
  ENGINE_COMPONENT(DebugTarskManager, engine::Behaviour)

 public:
  void Awake() override;
};
