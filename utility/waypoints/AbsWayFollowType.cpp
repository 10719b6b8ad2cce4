/*
 * Gives follow strategies one shared warning for a missing component, built and logged only while
 * the debug switch is on.
 */
#include "utility/waypoints/AbsWayFollowType.h"

#include <string>

#include "platform/engine/core/Log.h"
#include "utility/DebugU.h"

namespace Brumel {

void AbsWayFollowType::WarnMissing(const char* needs) {
  if (!DebugU::enabled()) return;
  engine::Debug::LogWarning(std::string("This WayFollow type requires ") + needs + " component.");
}

}  // namespace Brumel
