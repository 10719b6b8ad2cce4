/*
 * Notes that a draw was made by setting one flag.
 */
#include "game/dungeon/modes/EquipDraw.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(EquipDraw);

void EquipDraw::DrawButton() {
  hasDrawn = true;
}
