/*
 * Holds the Awake bodies of two small behaviours, one destroying its object outside debug builds
 * and one keeping its object across scene loads, and registers them with two components that need
 * no code here.
 */
#include "game/core/Constants.h"
#include "game/ui/controls/DebugMainMenuPrintButton.h"
#include "game/ui/controls/DebugTarskManager.h"
#include "game/ui/controls/DontDestroy.h"
#include "game/ui/controls/Gui.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"

void DebugTarskManager::Awake() {
  if (!Constants::DEBUG) engine::Object::Destroy(gameObject());
}

void DontDestroy::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
}

ENGINE_REGISTER_COMPONENT(DebugMainMenuPrintButton);
ENGINE_REGISTER_COMPONENT(DebugTarskManager);
ENGINE_REGISTER_COMPONENT(DontDestroy);
ENGINE_REGISTER_COMPONENT(Gui);
