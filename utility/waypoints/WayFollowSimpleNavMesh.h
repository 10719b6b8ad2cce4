#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "utility/waypoints/AbsWayFollowType.h"
#include "utility/waypoints/NavMeshAgent.h"

namespace Brumel {

// Sends the object's navigation agent to the point at the speed.
class WayFollowSimpleNavMesh : public AbsWayFollowType {
 public:
  void Init(engine::GameObject* goRef) override;
  void UpdateFunction(const engine::Vector3& target, float speed) override;
  void Dispose() override { navAgent = nullptr; }

  engine::Ref<NavMeshAgent> navAgent;
};

}  // namespace Brumel
