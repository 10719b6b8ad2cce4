#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

namespace engine {
class GameObject;
}

// The forge screen. Only the message the game-scene hub sends is here; the
// forging comes with the store screens.
class ItemForge : public engine::Behaviour {
  ENGINE_COMPONENT(ItemForge, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  // Takes the item of the card object.
  void Init(engine::GameObject* storeItem);
};
