/*
 * Runs a scene change in two halves that share static fields. The static requests check their
 * argument, store the target and add the loader scene; the component in that scene then picks the
 * target up in Awake and LoadRoutine, since it does not exist yet when the request is made.
 * LoadRoutine waits for the opening transition, runs the operations and ends in FinishLoad, while
 * ProgressRoutine reports beside it. m_loading stays true from an accepted request until
 * OnEndTransitionEnded, and turns other requests away.
 */
#include "utility/scene/SceneLoader.h"

#include <utility>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "utility/ActionExtensions.h"
#include "utility/DebugU.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

// Puts the shared statics back to their starting values. With an empty name and index 0, a loader
// scene entered without a target loads build index 0.
const engine::StaticsRegistration SceneLoader::kReset{"SceneLoader", [] {
                                                        m_lastSceneName.clear();
                                                        m_targetSceneName.clear();
                                                        m_targetSceneIndex = 0;
                                                        m_transitionType = nullptr;
                                                        m_loading = false;
                                                      }};

std::string SceneLoader::Prefix() {
  return ObjectExtensions::GetClassLogPrefix<SceneLoader>(EnclosingType::Brackets);
}

// ---------------------------------------------------------------- requests

void SceneLoader::LoadScene(const std::string& sceneName) {
  LoadScene(sceneName, nullptr);
}

void SceneLoader::LoadScene(const std::string& sceneName, TransitionKind transitionType) {
  if (sceneName == LOADERLEVEL) {
    if (DebugU::enabled()) {
      engine::Debug::LogError(Prefix() + " Invalid operation, you can't load the Loader scene;");
    }
    return;
  }
  if (sceneName.empty()) {
    engine::Debug::LogError(Prefix() + " Scene name to be loaded is null;");
    return;
  }
  // The index -1 is only a placeholder: SetTarget stores the name and ignores the index when the
  // name is not empty.
  LoadScene(-1, sceneName, transitionType);
}

void SceneLoader::LoadScene(int32_t sceneIndex) {
  LoadScene(sceneIndex, nullptr);
}

void SceneLoader::LoadScene(int32_t sceneIndex, TransitionKind transitionType) {
  // With five scenes in the build settings, 0 to 4 pass. The empty name in the next call makes
  // SetTarget store the index.
  if (sceneIndex >= 0 && sceneIndex < engine::SceneManager::sceneCountInBuildSettings()) {
    LoadScene(sceneIndex, std::string(), transitionType);
    return;
  }
  if (DebugU::enabled()) {
    engine::Debug::LogError(Prefix() + " Scene index to be loaded is out of range;");
  }
}

void SceneLoader::LoadScene(int32_t sceneIndex, const std::string& levelName,
                            TransitionKind transitionType) {
  // Tested before SetTarget, so a refused request leaves the target of the running load untouched.
  if (m_loading) {
    if (DebugU::enabled()) {
      engine::Debug::LogWarning(Prefix() + " There is another Loader operation running;");
    }
    return;
  }
  SetTarget(sceneIndex, levelName, transitionType);
  // Read before the loader scene is added, because OnStartTransitionEnded unloads the old scene by
  // this name.
  m_lastSceneName = engine::SceneManager::GetActiveScene().name();
  m_loading = true;
  engine::SceneManager::LoadScene(loaderSceneName(), engine::LoadSceneMode::Additive);
}

void SceneLoader::SetTarget(int32_t sceneIndex, const std::string& levelName,
                            TransitionKind transitionType) {
  if (levelName.empty()) {
    m_targetSceneIndex = sceneIndex;
  } else {
    m_targetSceneName = levelName;
  }
  m_transitionType = transitionType;
}

void SceneLoader::ForceSetTarget(int32_t sceneIndex) {
  SetTarget(sceneIndex, std::string(), nullptr);
}
void SceneLoader::ForceSetTarget(const std::string& sceneName) {
  SetTarget(-1, sceneName, nullptr);
}
void SceneLoader::ForceSetTarget(int32_t sceneIndex, TransitionKind transitionType) {
  SetTarget(sceneIndex, std::string(), transitionType);
}
void SceneLoader::ForceSetTarget(const std::string& sceneName, TransitionKind transitionType) {
  SetTarget(-1, sceneName, transitionType);
}
void SceneLoader::ForceSetTarget(int32_t sceneIndex, const std::string& sceneName,
                                 TransitionKind transitionType) {
  SetTarget(sceneIndex, sceneName, transitionType);
}

void SceneLoader::ResetTargets() {
  m_targetSceneIndex = -1;
  m_targetSceneName.clear();
}

// ---------------------------------------------------------------- the load

float SceneLoader::rawProgress() const {
  // Empty slots count as 0 but still share the divisor. With two operations, the sum is 0 at
  // first, 1 / 2 = 0.5 once the asset release is in place, and 2 / 2 = 1 when the target scene has
  // loaded.
  float sum = 0.0f;
  for (const auto& operation : m_operations) {
    if (operation) sum += operation->progress();
  }
  return sum / static_cast<float>(m_operationsCount);
}

void SceneLoader::Awake() {
  InitSinglenton(false);
  m_operationsCount = 2;
  m_operations.clear();
  m_operations.resize(static_cast<size_t>(m_operationsCount));
  if (m_transitionType != nullptr) {
    for (SceneLoaderTransition* each : engine::FindObjectsOfType<SceneLoaderTransition>()) {
      // Compares type objects by address, so a subclass of the wanted transition does not match.
      // Without a match m_transition stays empty and the load runs with no transition.
      if (&each->GetType() == m_transitionType) {
        m_transition = each;
        break;
      }
    }
  }
  m_scene = engine::SceneManager::GetSceneByName(loaderSceneName());
}

void SceneLoader::Start() {
  StartCoroutine(LoadRoutine());
}

engine::Routine SceneLoader::LoadRoutine() {
  if (SceneLoaderTransition* transition = m_transition.get()) {
    // The callback may run many frames later, so it holds a Ref and checks it rather than
    // capturing a bare this.
    const engine::Ref<SceneLoader> self(this);
    transition->PlayForward([self] {
      if (SceneLoader* loader = self.get()) loader->OnStartTransitionEnded();
    });
  } else {
    OnStartTransitionEnded();
  }
  m_progressRoutine = StartCoroutine(ProgressRoutine());

  while (!m_startTransitionEnded) co_await engine::NextFrame{};

  m_operations[0] = std::make_unique<ReleaseUnusedAssetsOperation>();
  while (!m_operations[0]->isDone()) co_await engine::WaitForFixedUpdate{};
  co_await engine::WaitForEndOfFrame{};

  // A stored name wins over the index, so an index target takes effect only while the name is
  // empty.
  auto load = std::make_unique<LoadSceneOperation>(
      m_targetSceneName.empty() ? LoadSceneOperation::ByIndex(m_targetSceneIndex)
                                : LoadSceneOperation::ByName(m_targetSceneName));
  // Kept because m_operations holds only the base type, which has no scene(). The vector owns the
  // object; moving the unique_ptr leaves its address unchanged.
  m_targetLoad = load.get();
  m_operations[1] = std::move(load);
  while (!m_operations[1]->isDone()) co_await engine::WaitForFixedUpdate{};

  // With smoothing on, the load finishes only when the displayed value has caught up, which needs
  // ProgressRoutine to be still running.
  if (!m_smoothProgress) {
    co_await engine::WaitForEndOfFrame{};
  } else {
    while (progress() < 1.0f) co_await engine::NextFrame{};
  }
  FinishLoad();
}

engine::Routine SceneLoader::ProgressRoutine() {
  while (true) {
    const float raw = rawProgress();
    if (m_smoothProgress && m_smoothedProgress < raw && m_smoothedProgress < 1.0f) {
      // Moves a share of the remaining distance each frame: from 0 towards 0.5, with 0.02 s and a
      // factor of 4.2, the step is 0.5 * 0.02 * 4.2 = 0.042.
      m_smoothedProgress +=
          (raw - m_smoothedProgress) * engine::Time::unscaledDeltaTime() * m_smoothFactor;
      // A long frame can make the share larger than the whole distance, so the value is held at
      // raw.
      if (m_smoothedProgress > raw) m_smoothedProgress = raw;
      // The steps shrink as the gap closes and might never reach 1, yet LoadRoutine waits for
      // exactly that.
      if (m_smoothedProgress > 0.99f) m_smoothedProgress = 1.0f;
    }
    ActionExtensions::Fire(m_onUpdateLoader, progress());
    co_await engine::NextFrame{};
  }
}

void SceneLoader::OnStartTransitionEnded() {
  const engine::Scene lastScene = engine::SceneManager::GetSceneByName(m_lastSceneName);
  // The loader scene becomes active before the old one is unloaded, and listeners are told while
  // the old scene is still there. The flag set last releases LoadRoutine, so the target load
  // starts only after the unload has been requested.
  engine::SceneManager::SetActiveScene(m_scene);
  ActionExtensions::Fire(m_onWillUnloadLastScene, lastScene);
  engine::SceneManager::UnloadScene(m_lastSceneName);
  m_startTransitionEnded = true;
}

void SceneLoader::FinishLoad() {
  engine::SceneManager::SetActiveScene(m_targetLoad->scene());
  StopCoroutine(m_progressRoutine);
  if (SceneLoaderTransition* transition = m_transition.get()) {
    const engine::Ref<SceneLoader> self(this);
    transition->PlayBackward([self] {
      if (SceneLoader* loader = self.get()) loader->OnEndTransitionEnded();
    });
  } else {
    OnEndTransitionEnded();
  }
  // Clears the name as well as the index; a leftover name would override the next request made by
  // index.
  ResetTargets();
}

void SceneLoader::OnEndTransitionEnded() {
  // After a load begun with LoadScene, m_loading is still true here, so a listener that requests
  // another scene is refused.
  ActionExtensions::Fire(m_onFinishTransitionEnd);
  // Unloading the loader scene destroys this component; only statics are
  // touched after it. Memory is reclaimed as objects go, so there is no
  // collection to ask for.
  engine::SceneManager::UnloadScene(loaderSceneName());
  m_loading = false;
}

void SceneLoader::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_smoothProgress", &SceneLoader::m_smoothProgress);
  fields.Add("m_smoothFactor", &SceneLoader::m_smoothFactor);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::SceneLoader);
