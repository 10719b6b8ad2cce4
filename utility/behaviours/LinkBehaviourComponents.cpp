/*
 * Names the two behaviour classes as template arguments of one engine call, which makes this code
 * refer to both.
 */
#include "utility/behaviours/LinkBehaviourComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/behaviours/TargetEnabled.h"
#include "utility/behaviours/UnscaledTimeParticle.h"

namespace Brumel {

void LinkBehaviourComponents() {
  engine::LinkComponents<TargetEnabled, UnscaledTimeParticle>();
}

}  // namespace Brumel
