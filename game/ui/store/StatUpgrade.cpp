#include "game/ui/store/StatUpgrade.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(StatUpgrade);

void StatUpgrade::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"IsEndLevel", &StatUpgrade::IsEndLevel}});
}

void StatUpgrade::IsEndLevel() {}
