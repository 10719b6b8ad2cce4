#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

// The loading scene's forward: once a scene has loaded, goes on to the title
// scene (build index 0) while "LoadMenu" is 1, else to the build index saved
// under "MainScene".
class LoadLevel : public engine::Behaviour {
  ENGINE_COMPONENT(LoadLevel, engine::Behaviour)

 public:
  void OnLevelWasLoaded(int32_t level) override;
};
