#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Animator.h"
#include "utility/behaviours/IAnimationController.h"

namespace Brumel {

// Forwards the state callbacks of the state it is attached to to the behaviours
// of the animated object that implement IAnimationController. The list is made
// at the first callback and kept: controllers added later are not called.
class AnimationStateBehavior : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                    int32_t layerIndex) override;
  void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int32_t layerIndex) override;
  void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                   int32_t layerIndex) override;

  int32_t controllersCount() const { return m_controllersCount; }
  bool cached() const { return m_cached; }

 private:
  using Callback = void (IAnimationController::*)(const engine::AnimatorStateInfo&, int32_t);
  void Forward(engine::Animator* animator, Callback callback,
               const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex);

  // Held by handle: a controller destroyed since is passed over.
  std::vector<engine::Ref<engine::Behaviour>> m_controllers;
  bool m_cached = false;
  int32_t m_controllersCount = 0;
};

}  // namespace Brumel
