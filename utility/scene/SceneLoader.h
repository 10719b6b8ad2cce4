#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/TypeInfo.h"
#include "utility/BrumelClass.h"
#include "utility/Singleton.h"
#include "utility/scene/SceneLoaderTransition.h"
#include "utility/scene/SceneOperation.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Changes scenes through the loader scene "SceneLoader": the loader scene is
// added over the current one, covers it with its transition, unloads it, loads
// the target additively while it reports progress, makes the target active,
// uncovers it and unloads itself. One load at a time. A transition kind is the
// type of a SceneLoaderTransition subclass (`Fade::StaticType()`); the loader
// scene's first active transition of exactly that kind plays.
class SceneLoader : public Singleton<SceneLoader> {
  ENGINE_COMPONENT(SceneLoader, Singleton<SceneLoader>)
  BRUMEL_CLASS(SceneLoader, InstantiatedController)

 public:
  using TransitionKind = const engine::TypeInfo*;

  static constexpr std::string_view kMenuPath = "Brumel/Managers/Scene Loader (Singleton)";
  static constexpr std::string_view LOADERLEVEL = "SceneLoader";
  static std::string loaderSceneName() { return std::string(LOADERLEVEL); }
  static bool loading() { return m_loading; }

  static void LoadScene(const std::string& sceneName);
  static void LoadScene(const std::string& sceneName, TransitionKind transitionType);
  static void LoadScene(int32_t sceneIndex);
  static void LoadScene(int32_t sceneIndex, TransitionKind transitionType);

  // Sets what a loader scene entered some other way will load, without loading.
  static void ForceSetTarget(int32_t sceneIndex);
  static void ForceSetTarget(const std::string& sceneName);
  static void ForceSetTarget(int32_t sceneIndex, TransitionKind transitionType);
  static void ForceSetTarget(const std::string& sceneName, TransitionKind transitionType);
  static void ForceSetTarget(int32_t sceneIndex, const std::string& sceneName,
                             TransitionKind transitionType);

  SceneLoader() = default;
  // Its operations belong to the one load it runs.
  SceneLoader(const SceneLoader&) = delete;

  bool smoothProgress() const { return m_smoothProgress; }
  void set_smoothProgress(bool value) { m_smoothProgress = value; }
  float smoothFactor() const { return m_smoothFactor; }
  void set_smoothFactor(float value) { m_smoothFactor = value; }

  float rawProgress() const;
  float progress() const { return m_smoothProgress ? m_smoothedProgress : rawProgress(); }
  bool hasTransition() const { return static_cast<bool>(m_transition); }

  // The progress, each frame while loading.
  base::Event<float>& onUpdateLoader() { return m_onUpdateLoader; }
  // When the out-transition has finished, before the loader scene goes.
  base::Event<>& onFinishTransitionEnd() { return m_onFinishTransitionEnd; }
  // The old scene, just before it is unloaded.
  base::Event<engine::Scene>& onWillUnloadLastScene() { return m_onWillUnloadLastScene; }

  void ResetTargets();

  void Awake() override;
  void Start() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  static void LoadScene(int32_t sceneIndex, const std::string& levelName,
                        TransitionKind transitionType);
  static void SetTarget(int32_t sceneIndex, const std::string& levelName,
                        TransitionKind transitionType);
  static std::string Prefix();

  engine::Routine LoadRoutine();
  engine::Routine ProgressRoutine();
  void OnStartTransitionEnded();
  void FinishLoad();
  void OnEndTransitionEnded();

  inline static std::string m_lastSceneName;
  inline static std::string m_targetSceneName;
  inline static int32_t m_targetSceneIndex = 0;
  inline static TransitionKind m_transitionType = nullptr;
  inline static bool m_loading = false;
  static const engine::StaticsRegistration kReset;

  bool m_smoothProgress = true;
  float m_smoothFactor = 4.2f;
  float m_smoothedProgress = 0.0f;
  std::vector<std::unique_ptr<SceneOperation>> m_operations;
  int32_t m_operationsCount = 2;
  engine::Scene m_scene;
  engine::Ref<SceneLoaderTransition> m_transition;
  bool m_startTransitionEnded = false;
  engine::RoutineHandle m_progressRoutine;
  LoadSceneOperation* m_targetLoad = nullptr;
  base::Event<float> m_onUpdateLoader;
  base::Event<> m_onFinishTransitionEnd;
  base::Event<engine::Scene> m_onWillUnloadLastScene;
};

}  // namespace Brumel
