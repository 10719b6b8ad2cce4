#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Collider;
}

// A marker on the hero's path: tells the active enemies where the hero passed.
class WayPoint : public engine::Behaviour {
  ENGINE_COMPONENT(WayPoint, engine::Behaviour)

 public:
  // The hero, found when a waypoint starts.
  static inline engine::Ref<engine::GameObject> thePlayer;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
