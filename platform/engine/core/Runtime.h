#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/engine/content/ReferenceMap.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Scene.h"

namespace engine {

class Behaviour;
class Component;
class ReferenceMap;

// A loaded scene's own data: its name, index and root objects.
class SceneData {
 public:
  uint64_t id = 0;
  std::string name;
  int32_t buildIndex = -1;
  bool loaded = true;
  std::vector<std::unique_ptr<GameObject>> roots;
};

// One running routine.
struct RoutineTask {
  uint64_t id = 0;
  Ref<Behaviour> owner;
  std::string name;
  Routine::Handle handle;
  uint64_t nestedIn = 0;  // the routine that awaits this one as its own step
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  std::vector<uint64_t> waiters;
};

struct PendingInvoke {
  Ref<Behaviour> owner;
  std::string method;
  double due = 0.0;
  float repeatRate = -1.0f;
  int64_t sinceFrame = 0;
  bool cancelled = false;
};

struct PendingDestroy {
  Ref<Object> target;
  double due = 0.0;
};

// The runtime: every object, scene, routine and clock of one game. One is
// current at a time; the game reaches it through the static facades (GameObject,
// Time, SceneManager...). Tests make a fresh one each.
class Runtime {
 public:
  // With the virtual clock, moved by `Step`.
  Runtime();
  // With clocks of the caller's (the executable passes the machine's).
  Runtime(base::Clock* clock, base::CalendarClock* calendar);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  // One frame of `seconds` real time (the ten phases, in order).
  void Step(double seconds);
  base::VirtualClock* virtualClock() { return ownedClock_.get(); }
  const base::Clock& clock() const { return *clock_; }

  // Application pause and quit reach every active behaviour; both commit the
  // preference store.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // ---- used by the engine's own classes ----
  struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double sceneStartTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
  };
  TimeState& time() { return time_; }

  GameObject* CreateObject(std::string name, GameObject* parent);
  void AttachComponent(GameObject& go, std::unique_ptr<Component> component);
  void SetActive(GameObject& go, bool active);
  void SetEnabled(Behaviour& behaviour, bool enabled);
  void SetParent(GameObject& child, GameObject* parent, int siblingIndex = -1);
  void Destroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& root);
  // Copies `original` and its subtree; `place` sets the copy's pose before its
  // creation hooks run.
  GameObject* Instantiate(const GameObject& original, GameObject* parent,
                          const std::function<void(GameObject&)>& place = {});
  static SceneData* SceneOf(const GameObject& go);

  const std::vector<GameObject*>& objects() const { return objects_; }
  template <typename Visit>
  void ForEachActiveObject(Visit&& visit) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* go = objects_[i];
      if (go != nullptr && go->activeInHierarchy() && !go->destroyPending() && !visit(*go)) return;
    }
  }

  // Routines.
  RoutineHandle StartRoutine(Behaviour& owner, std::string name, Routine routine,
                             uint64_t nestedIn = 0);
  void StopRoutine(uint64_t id);
  void StopRoutines(const Behaviour& owner, std::string_view name, bool all);
  bool RoutineRunning(uint64_t id) const;
  void AddWaiter(uint64_t routine, uint64_t waiter);
  RoutineTask* CurrentRoutine() { return currentRoutine_; }
  int64_t physicsStepCount() const { return physicsSteps_; }
  int64_t routinePassCount() const { return routinePass_; }

  // Delayed invokes.
  void AddInvoke(Behaviour& owner, std::string_view method, float delay, float repeatRate);
  void CancelInvokes(const Behaviour& owner, std::string_view method, bool all);
  bool IsInvoking(const Behaviour& owner, std::string_view method, bool any) const;

  // Messages and hooks, each inside a guard that logs what escapes.
  void Deliver(GameObject& target, std::string_view name, const MessageArg& argument,
               SendMessageOptions options, GameObject::Reach reach);
  template <typename Hook>
  void Guard(const Component& component, std::string_view callback, Hook&& hook);

  // Scenes.
  SceneData* activeScene() const { return activeScene_; }
  SceneData* FindScene(uint64_t id) const;
  const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }
  SceneData& dontDestroyScene() { return *dontDestroy_; }
  void RegisterScene(const std::string& name, std::function<void()> builder);
  void SetBuildOrder(std::vector<std::string> names);
  const std::vector<std::string>& buildOrder() const { return buildOrder_; }
  void RequestLoad(std::string name, LoadSceneMode mode);
  bool UnloadScene(const std::string& name);
  void SetActiveScene(SceneData* scene) { activeScene_ = scene; }
  base::Event<Scene, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
  base::Event<Scene>& sceneUnloaded() { return sceneUnloaded_; }
  // Builds a scene at once (tests and the executable's first scene use it).
  Scene LoadSceneNow(const std::string& name, LoadSceneMode mode);

  // Tags the project defines.
  bool TagDefined(std::string_view tag) const;
  void DefineTag(std::string tag);

  // Called at application pause and quit after the behaviours' hooks (the
  // preference store commits there).
  void AddPauseHook(std::function<void(bool)> hook) { pauseHooks_.push_back(std::move(hook)); }
  void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

  // A facility that lives as long as this runtime (the physics world, input),
  // made on first use and destroyed after every object.
  template <typename T>
  T& Service() {
    static const char key = 0;
    for (const auto& [k, service] : services_) {
      if (k == &key) return *static_cast<T*>(service.get());
    }
    auto made = std::make_shared<T>();
    T& ref = *made;
    services_.emplace_back(&key, std::move(made));
    return ref;
  }

  // Phases the later facilities hook into (physics steps, input).
  std::vector<std::function<void()>>& physicsStepHandlers() { return physicsStepHandlers_; }
  std::vector<std::function<void()>>& inputHandlers() { return inputHandlers_; }
  // Run after the per-frame hooks and the routines, before the late hooks: where
  // animation, sound and particles advance and visibility is checked.
  std::vector<std::function<void()>>& animationHandlers() { return animationHandlers_; }
  // The draw pass, before the immediate-mode GUI: where the cameras render.
  std::vector<std::function<void()>>& renderHandlers() { return renderHandlers_; }

 private:
  void Init();
  void RunPendingStarts();
  template <typename Hook>
  void RunHook(std::string_view callback, Hook hook);
  void RunPhysicsStep();
  void RunRoutines(WaitKind phase);
  void RunInvokes();
  void RunDestroys(bool all);
  void ResumeRoutine(RoutineTask& task);
  void FinishRoutine(RoutineTask& task);
  bool RoutineReady(const RoutineTask& task, WaitKind phase) const;
  void CompactRoutines();
  void CompactLists();
  void AwakeNewObjects(size_t firstNew);
  GameObject* CopyTree(const GameObject& original, GameObject* parent, ReferenceMap& map,
                       std::vector<Component*>& copies);
  void ActivateSubtree(GameObject& go);
  void DeactivateSubtree(GameObject& go);
  void AwakeAndEnable(Behaviour& behaviour);
  void Disable(Behaviour& behaviour);
  void StopOwnedRoutines(const GameObject& go);
  void ReleaseObject(GameObject& go);
  void LoadPending();
  void BuildScene(SceneData& scene, const std::string& name);
  void UnloadSceneData(SceneData& scene);
  std::unique_ptr<GameObject> TakeFromParent(GameObject& go);

  std::unique_ptr<base::VirtualClock> ownedClock_;
  base::Clock* clock_ = nullptr;
  base::CalendarClock* calendar_ = nullptr;
  TimeState time_;

  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::unique_ptr<SceneData> dontDestroy_;
  SceneData* activeScene_ = nullptr;
  uint64_t nextSceneId_ = 1;
  std::unordered_map<std::string, std::function<void()>> builders_;
  std::vector<std::string> buildOrder_;
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
  };
  std::vector<PendingLoad> pendingLoads_;
  base::Event<Scene, LoadSceneMode> sceneLoaded_;
  base::Event<Scene> sceneUnloaded_;
  int suspendAwake_ = 0;  // while a scene or a copy is being assembled

  // Objects destroyed at once are kept until the end of the frame; a long run
  // of destroys with no frame between (level builds in a tool or a benchmark)
  // releases them once this many wait and nothing is under way.
  static constexpr size_t kGraveyardLimit = 1024;
  struct CallScope {
    explicit CallScope(Runtime& runtime) : runtime(runtime) { ++runtime.callDepth_; }
    ~CallScope() { --runtime.callDepth_; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    Runtime& runtime;
  };
  // Frees what the frame's end would free: the destroyed objects and the gaps
  // they left in the creation-order lists.
  void ReleaseDestroyed();

  std::vector<GameObject*> objects_;    // creation order; null once destroyed
  std::vector<Behaviour*> behaviours_;  // creation order; null once destroyed
  bool listsDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  // Frames, callbacks, routine steps and copies under way: while one is, an
  // object destroyed at once may still be on someone's stack.
  int callDepth_ = 0;
  ReferenceMap scratchMap_;
  std::vector<Component*> scratchCopies_;
  bool scratchInUse_ = false;

  std::vector<std::unique_ptr<RoutineTask>> routines_;
  std::unordered_map<uint64_t, RoutineTask*> routineById_;
  uint64_t nextRoutineId_ = 1;
  RoutineTask* currentRoutine_ = nullptr;
  bool routinesDirty_ = false;

  std::vector<PendingInvoke> invokes_;

  std::vector<std::string> tags_;
  std::vector<std::unique_ptr<SceneData>> graveyardScenes_;
  int64_t physicsSteps_ = 0;
  int64_t routinePass_ = 0;
  bool quitSent_ = false;
  std::vector<std::function<void(bool)>> pauseHooks_;
  std::vector<std::function<void()>> quitHooks_;
  std::vector<std::function<void()>> physicsStepHandlers_;
  std::vector<std::function<void()>> inputHandlers_;
  std::vector<std::function<void()>> animationHandlers_;
  std::vector<std::function<void()>> renderHandlers_;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
};

void LogCallbackError(const Component& component, std::string_view callback, std::string_view what);

template <typename Hook>
void Runtime::Guard(const Component& component, std::string_view callback, Hook&& hook) {
  const CallScope scope(*this);
  try {
    hook();
  } catch (const std::exception& error) {
    LogCallbackError(component, callback, error.what());
  } catch (...) {
    LogCallbackError(component, callback, "unknown exception");
  }
}

template <typename T>
T* FindObjectOfType() {
  T* found = nullptr;
  Runtime::Current().ForEachActiveObject([&](GameObject& go) {
    found = go.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> found;
  Runtime::Current().ForEachActiveObject([&](GameObject& go) {
    for (T* each : go.GetComponents<T>()) found.push_back(each);
    return true;
  });
  return found;
}

// The frame loop as the executable and tests drive it.
class MainLoop {
 public:
  static void Step(double seconds) { Runtime::Current().Step(seconds); }
};

}  // namespace engine
