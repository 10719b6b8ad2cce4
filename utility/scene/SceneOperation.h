#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Scene.h"

namespace Brumel {

// One asynchronous piece of the loader's work, polled until it is done.
class SceneOperation {
 public:
  virtual ~SceneOperation() = default;
  virtual bool isDone() const = 0;
  // 0 to 1.
  virtual float progress() const = 0;

 protected:
  SceneOperation() = default;
};

// Releasing assets that nothing refers to. The runtime keeps its templates and
// data assets for the run and has nothing it could release, so this is done as
// soon as it is made.
class ReleaseUnusedAssetsOperation final : public SceneOperation {
 public:
  bool isDone() const override { return true; }
  float progress() const override { return 1.0f; }
};

// An additive load of a scene, by name or by build index. The runtime builds a
// requested scene whole at the start of the next frame, so the progress is 0
// until then and 1 after. A scene that never loads (an unknown name) keeps the
// operation waiting.
class LoadSceneOperation final : public SceneOperation {
 public:
  static LoadSceneOperation ByName(const std::string& sceneName);
  static LoadSceneOperation ByIndex(int32_t sceneIndex);

  bool isDone() const override;
  float progress() const override { return isDone() ? 1.0f : 0.0f; }
  // The scene this operation loaded, once it is done.
  engine::Scene scene() const;

 private:
  LoadSceneOperation(std::string sceneName, int32_t sceneIndex, uint64_t lastSceneBefore)
      : sceneName_(std::move(sceneName)),
        sceneIndex_(sceneIndex),
        lastSceneBefore_(lastSceneBefore) {}
  static uint64_t NewestSceneId();

  std::string sceneName_;
  int32_t sceneIndex_ = -1;
  // Scenes are numbered in load order: one loaded by this request is newer.
  uint64_t lastSceneBefore_ = 0;
};

}  // namespace Brumel
