/*
 * Names the waypoint component types in a single LinkComponents call; a type left out of that list
 * is not covered.
 */
#include "utility/waypoints/LinkWayPointComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/waypoints/BWayPointDefiner.h"
#include "utility/waypoints/BWayPointFollow.h"
#include "utility/waypoints/NavMeshAgent.h"

namespace Brumel {

void LinkWayPointComponents() {
  engine::LinkComponents<BWayPointDefiner, BWayPointFollow, NavMeshAgent>();
}

}  // namespace Brumel
