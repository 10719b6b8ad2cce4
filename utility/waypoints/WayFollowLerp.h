#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "utility/waypoints/AbsWayFollowType.h"

namespace Brumel {

// Closes on the point by the share speed times the frame time (at most all of it).
class WayFollowLerp : public AbsWayFollowType {
 public:
  void Init(engine::GameObject* goRef) override;
  void UpdateFunction(const engine::Vector3& target, float speed) override;
  void Dispose() override { transform = nullptr; }

  engine::Ref<engine::Transform> transform;
};

}  // namespace Brumel
