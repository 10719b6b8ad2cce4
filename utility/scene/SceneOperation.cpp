/*
 * Starts additive scene loads and recognises their result by polling the scene list, since the
 * load request gives back no handle here. Each operation remembers the newest scene id from before
 * its request, and scene() looks for a newer loaded scene that matches.
 */
#include "utility/scene/SceneOperation.h"

#include <algorithm>
#include <utility>

namespace Brumel {

uint64_t LoadSceneOperation::NewestSceneId() {
  uint64_t newest = 0;
  for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    newest = std::max(newest, engine::SceneManager::GetSceneAt(i).id());
  }
  return newest;
}

LoadSceneOperation LoadSceneOperation::ByName(const std::string& sceneName) {
  // The id is taken before the request. If the newest is 7, an older scene of the same name is
  // passed over and a later one, say 8, matches.
  LoadSceneOperation operation(sceneName, -1, NewestSceneId());
  engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Additive);
  return operation;
}

LoadSceneOperation LoadSceneOperation::ByIndex(int32_t sceneIndex) {
  LoadSceneOperation operation(std::string(), sceneIndex, NewestSceneId());
  engine::SceneManager::LoadScene(sceneIndex, engine::LoadSceneMode::Additive);
  return operation;
}

engine::Scene LoadSceneOperation::scene() const {
  for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    const engine::Scene each = engine::SceneManager::GetSceneAt(i);
    if (each.id() <= lastSceneBefore_ || !each.isLoaded()) continue;
    // An empty name marks a load by index.
    if (sceneName_.empty() ? each.buildIndex() == sceneIndex_ : each.name() == sceneName_) {
      return each;
    }
  }
  // isDone relies on this default scene being invalid.
  return engine::Scene();
}

bool LoadSceneOperation::isDone() const {
  return scene().IsValid();
}

}  // namespace Brumel
