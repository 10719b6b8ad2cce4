#include "game/ui/store/Store.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Store);

void Store::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ShowItemStore", &Store::ShowItemStore},
      {"ShowItemStoreAndSnapToGold", &Store::ShowItemStoreAndSnapToGold},
  });
}

void Store::ShowItemStore(bool paused) {
  (void)paused;
}

void Store::ShowItemStoreAndSnapToGold() {}
