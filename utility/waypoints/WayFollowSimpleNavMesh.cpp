/*
 * Passes the target and speed to the agent found at Init and never touches the object's position
 * itself. Without an agent, updates do nothing.
 */
#include "utility/waypoints/WayFollowSimpleNavMesh.h"

namespace Brumel {

void WayFollowSimpleNavMesh::Init(engine::GameObject* goRef) {
  navAgent = goRef != nullptr ? goRef->GetComponent<NavMeshAgent>() : nullptr;
  if (navAgent) return;
  Dispose();
  WarnMissing("a NavMeshAgent");
}

void WayFollowSimpleNavMesh::UpdateFunction(const engine::Vector3& target, float speed) {
  NavMeshAgent* agent = navAgent.get();
  if (agent == nullptr) return;
  agent->set_speed(speed);
  agent->set_destination(target);
}

}  // namespace Brumel
