/*
 * Refers to the display component by type, which keeps its self-registering source linked.
 */
#include "utility/debug/LinkDebugComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/debug/FPSDisplay.h"

namespace Brumel {

void LinkDebugComponents() {
  engine::LinkComponents<FPSDisplay::FPSDisplayObject>();
}

}  // namespace Brumel
