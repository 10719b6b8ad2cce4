#include "game/ui/store/ItemForge.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ItemForge);

void ItemForge::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Init", &ItemForge::Init}});
}

void ItemForge::Init(engine::GameObject* storeItem) {
  (void)storeItem;
}
