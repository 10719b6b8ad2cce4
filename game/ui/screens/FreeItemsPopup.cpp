/*
 * Shows or hides the offer by switching its whole object on or off.
 */
#include "game/ui/screens/FreeItemsPopup.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"

ENGINE_REGISTER_COMPONENT(FreeItemsPopup);

void FreeItemsPopup::Display(bool show) {
  gameObject()->SetActive(show);
}
