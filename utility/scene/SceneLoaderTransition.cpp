/*
 * Turns a subclass's two animation routines into playback with a finish action. PlayForward and
 * PlayBackward both lead to Play, which starts UpdateRoutine.
 */
#include "utility/scene/SceneLoaderTransition.h"

#include <utility>

#include "platform/engine/content/FieldTable.h"

namespace Brumel {

void SceneLoaderTransition::PlayForward(std::function<void()> onFinish) {
  Play(true, std::move(onFinish));
}

void SceneLoaderTransition::PlayBackward(std::function<void()> onFinish) {
  Play(false, std::move(onFinish));
}

void SceneLoaderTransition::Play(bool forward, std::function<void()> onFinish) {
  StopAllCoroutines();
  StartCoroutine(UpdateRoutine(forward, std::move(onFinish)));
}

// Takes the action by value, so the coroutine keeps its own copy while it is suspended.
engine::Routine SceneLoaderTransition::UpdateRoutine(bool forward, std::function<void()> onFinish) {
  if (forward) {
    co_await ForwardUpdate();
  } else {
    co_await BackwardUpdate();
  }
  // Reached only when the animation has run to its end.
  if (onFinish) onFinish();
}

void SceneLoaderTransition::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_duration", &SceneLoaderTransition::m_duration);
}

}  // namespace Brumel
