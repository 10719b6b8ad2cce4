/*
 * Keeps a static reference to the last chest screen that woke, registers a reset that clears it,
 * and switches the screen's object on or off.
 */
#include "game/ui/screens/FreeChestUI.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(FreeChestUI);

namespace {

const engine::StaticsRegistration kReset{"FreeChestUI", [] { FreeChestUI::instance = nullptr; }};

}  // namespace

void FreeChestUI::Display(bool show) {
  gameObject()->SetActive(show);
}

void FreeChestUI::Awake() {
  instance = this;
}
