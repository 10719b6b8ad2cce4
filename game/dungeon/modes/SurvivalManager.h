#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

namespace engine {
class GameObject;
}

// Survival's waves on the object "Survival". Only the messages the game-scene
// hub sends and the floor exit's call are here; the waves come with the survival mode.
class SurvivalManager : public engine::Behaviour {
  ENGINE_COMPONENT(SurvivalManager, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  void PrepareSurvival();
  void DeactivateEnemy(engine::GameObject* enemy);
  // The hero reached the exit of the floor.
  virtual void NextFloor();
};
