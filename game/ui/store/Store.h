#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

// The store on the scene object "Store". Only the messages the game-scene hub
// sends are here; the pages and their buttons come with the store screens.
class Store : public engine::Behaviour {
  ENGINE_COMPONENT(Store, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  // Opens the item page; `paused` when a running level was paused for it.
  void ShowItemStore(bool paused);
  void ShowItemStoreAndSnapToGold();
};
