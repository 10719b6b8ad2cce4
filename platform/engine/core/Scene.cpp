/*
 * Answers questions about scenes and passes requests to register, load, unload or activate them to
 * the current runtime, which owns the scene data. A Scene value carries just an id that is looked
 * up again on each query, so it can outlive its scene without dangling. Searches hand back a
 * default Scene, with id 0, when nothing matches.
 */
#include "platform/engine/core/Scene.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

// Uses TryCurrent so that a Scene can still be queried with no runtime around; it then reads as
// gone.
SceneData* Data(uint64_t id) {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime != nullptr ? runtime->FindScene(id) : nullptr;
}

}  // namespace

bool Scene::IsValid() const {
  return Data(id_) != nullptr;
}
bool Scene::isLoaded() const {
  SceneData* data = Data(id_);
  return data != nullptr && data->loaded;
}
std::string Scene::name() const {
  SceneData* data = Data(id_);
  return data != nullptr ? data->name : std::string();
}
// A result of -1 is also SceneData's default, so it does not by itself tell a missing scene from
// one without an index.
int32_t Scene::buildIndex() const {
  SceneData* data = Data(id_);
  return data != nullptr ? data->buildIndex : -1;
}
// The list is a copy but the pointers are borrowed: the scene keeps ownership of its roots.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (SceneData* data = Data(id_)) {
    for (const auto& root : data->roots) roots.push_back(root.get());
  }
  return roots;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  Runtime::Current().RegisterScene(name, std::move(builder));
}
void SceneManager::SetBuildOrder(std::vector<std::string> names) {
  Runtime::Current().SetBuildOrder(std::move(names));
}
int32_t SceneManager::sceneCountInBuildSettings() {
  return static_cast<int32_t>(Runtime::Current().buildOrder().size());
}
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  Runtime::Current().RequestLoad(name, mode);
}
void SceneManager::LoadScene(int32_t buildIndex, LoadSceneMode mode) {
  const auto& order = Runtime::Current().buildOrder();
  // With three names in the build order, 0 to 2 pass; -1 or 3 logs an error and requests nothing.
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= order.size()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it has not been added to the build settings");
    return;
  }
  Runtime::Current().RequestLoad(order[static_cast<size_t>(buildIndex)], mode);
}
bool SceneManager::UnloadScene(const std::string& name) {
  return Runtime::Current().UnloadScene(name);
}
Scene SceneManager::GetActiveScene() {
  SceneData* active = Runtime::Current().activeScene();
  return active != nullptr ? Scene(active->id) : Scene();
}
bool SceneManager::SetActiveScene(Scene scene) {
  Runtime& runtime = Runtime::Current();
  // The runtime stores a raw pointer, so the id must match a listed scene; otherwise the active
  // scene stays as it was.
  for (const auto& data : runtime.scenes()) {
    if (data->id == scene.id()) {
      runtime.SetActiveScene(data.get());
      return true;
    }
  }
  return false;
}
Scene SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& data : Runtime::Current().scenes()) {
    // The first match in list order wins when two scenes share a name.
    if (data->name == name) return Scene(data->id);
  }
  return Scene();
}
int32_t SceneManager::sceneCount() {
  return static_cast<int32_t>(Runtime::Current().scenes().size());
}
// The index is a position in the runtime's scene list, not a build index.
Scene SceneManager::GetSceneAt(int32_t index) {
  const auto& scenes = Runtime::Current().scenes();
  if (index < 0 || static_cast<size_t>(index) >= scenes.size()) return Scene();
  return Scene(scenes[static_cast<size_t>(index)]->id);
}
base::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
  return Runtime::Current().sceneLoaded();
}
base::Event<Scene>& SceneManager::sceneUnloaded() {
  return Runtime::Current().sceneUnloaded();
}

}  // namespace engine
