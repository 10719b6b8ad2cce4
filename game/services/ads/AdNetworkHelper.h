#pragma once

#include "platform/engine/core/Behaviour.h"

// Passes the application's pause and resume to the ad service.
class AdNetworkHelper : public engine::Behaviour {
  ENGINE_COMPONENT(AdNetworkHelper, engine::Behaviour)

 public:
  void OnApplicationPause(bool isPaused) override;
};
