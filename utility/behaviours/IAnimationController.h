#pragma once

#include <cstdint>

#include "platform/engine/media/Animator.h"

namespace Brumel {

// What a behaviour on an animated object implements to hear the state
// callbacks of the states that carry an AnimationStateBehavior.
class IAnimationController {
 public:
  virtual ~IAnimationController() = default;
  virtual void OnStateEnter(const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) = 0;
  virtual void OnStateExit(const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) = 0;
  virtual void OnStateUpdate(const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) = 0;
};

}  // namespace Brumel
