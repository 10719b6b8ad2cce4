#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animation;
class Collider;
class FieldTable;
}  // namespace engine

// A stairs door: opens once when the hero arrives, and tells its own object
// ("SendEventStairs") so that the tutorial's events can count the arrival.
class StairsExit : public engine::Behaviour {
  ENGINE_COMPONENT(StairsExit, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  engine::Ref<engine::GameObject> playerTarget;
  engine::Ref<engine::Collider> myCollider;
  // The door's clip player, with the clip "Open".
  engine::Ref<engine::Animation> door;
  // The level's counters as they stood at the hero's last entry.
  int32_t enemiesTotal = 0;
  int32_t enemiesKilled = 0;
  bool doorOpen = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
