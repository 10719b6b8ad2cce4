#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Rigidbody.h"
#include "utility/waypoints/AbsWayFollowType.h"

namespace Brumel {

// Turns the object about the vertical towards the point and moves its rigid
// body forwards at the speed.
class WayFollowSimpleRigid : public AbsWayFollowType {
 public:
  void Init(engine::GameObject* goRef) override;
  void UpdateFunction(const engine::Vector3& target, float speed) override;
  void Dispose() override {
    transform = nullptr;
    rigid = nullptr;
  }

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Rigidbody> rigid;
};

}  // namespace Brumel
