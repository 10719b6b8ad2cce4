/*
 * Names OrientationManager to LinkComponents so that its registration stays in the link.
 */
#include "utility/orientation/LinkOrientationComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/orientation/OrientationManager.h"

namespace Brumel {

void LinkOrientationComponents() {
  engine::LinkComponents<OrientationManager>();
}

}  // namespace Brumel
