/*
 * Passes an animator state's enter, update and exit callbacks on to the controllers found on the
 * animated object. The three overrides differ only in the member pointer they give to Forward,
 * which collects the controllers on its first call and then invokes that member on each one still
 * alive.
 */
#include "utility/behaviours/AnimationStateBehavior.h"

#include "platform/engine/core/GameObject.h"

namespace Brumel {

void AnimationStateBehavior::Forward(engine::Animator* animator, Callback callback,
                                     const engine::AnimatorStateInfo& stateInfo,
                                     int32_t layerIndex) {
  // The flag is set even when the animator is null, so an empty list is then kept too and no later
  // call searches again. After the first call the animator argument is no longer used.
  if (!m_cached) {
    m_cached = true;
    m_controllers.clear();
    if (animator != nullptr) {
      for (engine::Behaviour* behaviour : animator->GetComponents<engine::Behaviour>()) {
        if (dynamic_cast<IAnimationController*>(behaviour) != nullptr) {
          m_controllers.emplace_back(behaviour);
        }
      }
    }
    // Counted once with the list; it does not drop when a controller is destroyed later.
    m_controllersCount = static_cast<int32_t>(m_controllers.size());
  }
  // A controller's callback may destroy others; each is looked up as it comes.
  const std::vector<engine::Ref<engine::Behaviour>> controllers = m_controllers;
  for (const engine::Ref<engine::Behaviour>& handle : controllers) {
    // The handles are kept as behaviours, so the interface is cast for again on each call; a null
    // handle casts to null and is skipped.
    if (auto* controller = dynamic_cast<IAnimationController*>(handle.get())) {
      (controller->*callback)(stateInfo, layerIndex);
    }
  }
}

void AnimationStateBehavior::OnStateEnter(engine::Animator* animator,
                                          const engine::AnimatorStateInfo& stateInfo,
                                          int32_t layerIndex) {
  Forward(animator, &IAnimationController::OnStateEnter, stateInfo, layerIndex);
}

void AnimationStateBehavior::OnStateUpdate(engine::Animator* animator,
                                           const engine::AnimatorStateInfo& stateInfo,
                                           int32_t layerIndex) {
  Forward(animator, &IAnimationController::OnStateUpdate, stateInfo, layerIndex);
}

void AnimationStateBehavior::OnStateExit(engine::Animator* animator,
                                         const engine::AnimatorStateInfo& stateInfo,
                                         int32_t layerIndex) {
  Forward(animator, &IAnimationController::OnStateExit, stateInfo, layerIndex);
}

}  // namespace Brumel
