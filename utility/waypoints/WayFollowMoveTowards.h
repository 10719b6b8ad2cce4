#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "utility/waypoints/AbsWayFollowType.h"

namespace Brumel {

// Moves straight towards the point by at most the speed times the frame time.
class WayFollowMoveTowards : public AbsWayFollowType {
 public:
  void Init(engine::GameObject* goRef) override;
  void UpdateFunction(const engine::Vector3& target, float speed) override;
  void Dispose() override { transform = nullptr; }

  engine::Ref<engine::Transform> transform;
};

}  // namespace Brumel
