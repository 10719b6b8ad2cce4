#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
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
