#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace engine {

class GameObject;
class SceneData;

// A loaded scene, by value: it reads as not loaded once the scene is gone.
class Scene {
 public:
  Scene() = default;
  explicit Scene(uint64_t id) : id_(id) {}

  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  int32_t buildIndex() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  uint64_t id() const { return id_; }
  bool operator==(const Scene&) const = default;

 private:
  uint64_t id_ = 0;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Scenes are made by builders registered under their names; the build order
// gives their indexes. Loads asked for during a frame happen at the start of
// the next one.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void RegisterScene(const std::string& name, Builder builder);
  static void SetBuildOrder(std::vector<std::string> names);
  static int32_t sceneCountInBuildSettings();

  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static bool UnloadScene(const std::string& name);
  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(const std::string& name);
  static int32_t sceneCount();
  static Scene GetSceneAt(int32_t index);

  // Raised after a scene has loaded and its objects' creation hooks have run.
  static base::Event<Scene, LoadSceneMode>& sceneLoaded();
  static base::Event<Scene>& sceneUnloaded();
};

}  // namespace engine
