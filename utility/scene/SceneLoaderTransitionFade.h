#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/media/CanvasGroup.h"
#include "utility/scene/SceneLoaderTransition.h"

namespace Brumel {

// Fades the canvas group on its object: in to opaque, out to clear, on scaled time.
class SceneLoaderTransitionFade : public SceneLoaderTransition {
  ENGINE_COMPONENT(SceneLoaderTransitionFade, SceneLoaderTransition)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/UI/Scene Loader/Transition Fade";

  SceneLoaderTransitionFade() = default;
  // A copy finds its own canvas group when it is created.
  SceneLoaderTransitionFade(const SceneLoaderTransitionFade& other)
      : SceneLoaderTransition(other) {}

  engine::Ref<engine::CanvasGroup> canvas;

  void Awake() override;
  engine::Routine ForwardUpdate() override;
  engine::Routine BackwardUpdate() override;

 private:
  engine::Routine Fade(float from, float to);
};

}  // namespace Brumel
