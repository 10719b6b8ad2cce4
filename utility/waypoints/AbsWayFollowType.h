#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace Brumel {

// One way of moving an object a step towards a point.
class AbsWayFollowType {
 public:
  virtual ~AbsWayFollowType() = default;

  // Binds the strategy to the object. An object that lacks what the strategy
  // needs leaves it disposed (with a warning while the debug switch is on).
  virtual void Init(engine::GameObject* goRef) = 0;
  // One step towards `target`; a disposed strategy does nothing.
  virtual void UpdateFunction(const engine::Vector3& target, float speed) = 0;
  // Drops the strategy's references.
  virtual void Dispose() = 0;

 protected:
  static void WarnMissing(const char* needs);
};

}  // namespace Brumel
