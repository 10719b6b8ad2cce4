#pragma once

#include "platform/engine/core/Behaviour.h"

// A debug button of the title menu that does nothing any more.
class DebugMainMenuPrintButton : public engine::Behaviour {
  ENGINE_COMPONENT(DebugMainMenuPrintButton, engine::Behaviour)
};
