/*
 * Names CrossInputHandler to LinkComponents so that its registration stays in the link.
 */
#include "utility/input/LinkInputComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/input/CrossInputHandler.h"

namespace Brumel {

void LinkInputComponents() {
  engine::LinkComponents<CrossInputHandler>();
}

}  // namespace Brumel
