/*
 * Animates the alpha of the canvas group found in Awake, with one Fade routine serving both
 * directions by swapped end values.
 */
#include "utility/scene/SceneLoaderTransitionFade.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

namespace Brumel {

void SceneLoaderTransitionFade::Awake() {
  canvas = GetComponent<engine::CanvasGroup>();
}

engine::Routine SceneLoaderTransitionFade::ForwardUpdate() {
  return Fade(0.0f, 1.0f);
}

engine::Routine SceneLoaderTransitionFade::BackwardUpdate() {
  return Fade(1.0f, 0.0f);
}

engine::Routine SceneLoaderTransitionFade::Fade(float from, float to) {
  float progress = 0.0f;
  // The body runs at least once, so even a fade of no length sets the final alpha. With a duration
  // of 0.5 and frames of 0.1 s, the first alpha is 0.2 forwards and 0.8 backwards.
  do {
    const float length = duration();
    // A fade of no length is a cut; dividing would give NaN at time scale 0 and
    // never end.
    progress = length > 0.0f ? progress + engine::Time::deltaTime() / length : 1.0f;
    // The last step may overshoot 1; the clamp makes it land on the end value.
    engine::Require(canvas.get(), "SceneLoaderTransitionFade: the canvas group")
        ->set_alpha(engine::Mathf::Lerp(from, to, engine::Mathf::Clamp01(progress)));
    co_await engine::NextFrame{};
  } while (progress < 1.0f);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::SceneLoaderTransitionFade);
