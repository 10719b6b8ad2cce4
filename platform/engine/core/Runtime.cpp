/*
 * Runs the game world: it holds the objects, scenes, routines and delayed calls, and Step moves
 * them all forward by one frame in a fixed order of phases. Game code called from a phase may
 * create, destroy, stop or load things while lists are being walked. So destroyed behaviours and
 * objects leave null slots, finished routines and cancelled invokes are only marked, and the lists
 * are closed up later. Code that calls a list of hooks first copies it into Refs, which read as
 * null once their target is destroyed. Loads and delayed destroys are queued and carried out at
 * set points of the frame.
 */
#include "platform/engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/content/Project.h"
#include "platform/engine/content/ReferenceMap.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace engine {

namespace {

// The runtime that Current() hands out. Init sets it and the destructor clears it, so a second
// runtime can be made only after the first is gone.
Runtime* g_current = nullptr;

// Sums of frame times, and waits given in float seconds, land a hair off round
// numbers; a wait due within this much is due.
constexpr double kTimeTolerance = 1e-6;

// Looks from the component's own type up through its bases, so a handler on a derived type hides
// one of the same name on a base. Null means that no type in the chain handles the name.
const MessageHandler* FindHandler(const Component& component, std::string_view name) {
  for (const TypeInfo* type = &component.GetType(); type != nullptr; type = type->base()) {
    if (const MessageHandler* handler = type->messages().FindOwn(name)) return handler;
  }
  return nullptr;
}

std::string ClassName(const Component& component) {
  return std::string(component.GetType().name());
}

}  // namespace

void LogCallbackError(const Component& component, std::string_view callback,
                      std::string_view what) {
  Debug::LogError(ClassName(component) + "." + std::string(callback) + ": " + std::string(what),
                  &component);
}

// Without clocks from outside, one virtual clock serves as both clock and calendar, and Step moves
// it by the frame's seconds. The other constructor keeps plain pointers, so its caller must keep
// both clocks alive as long as the runtime, and Step does not advance them.
Runtime::Runtime() : ownedClock_(std::make_unique<base::VirtualClock>()) {
  clock_ = ownedClock_.get();
  calendar_ = ownedClock_.get();
  Init();
}

Runtime::Runtime(base::Clock* clock, base::CalendarClock* calendar)
    : clock_(clock), calendar_(calendar) {
  Init();
}

// The check comes before any change, so a refused second runtime leaves the first one current. The
// DontDestroyOnLoad scene is kept out of `scenes_`, which is why a Single load does not touch its
// objects. The "Untitled" scene gives CreateObject an active scene to put roots in before anything
// is loaded.
void Runtime::Init() {
  if (g_current != nullptr) throw std::logic_error("another runtime is still current");
  g_current = this;
  base::SetCurrentCalendar(calendar_);
  tags_ = Project::tags();
  dontDestroy_ = std::make_unique<SceneData>();
  dontDestroy_->id = nextSceneId_++;
  dontDestroy_->name = "DontDestroyOnLoad";
  auto first = std::make_unique<SceneData>();
  first->id = nextSceneId_++;
  first->name = "Untitled";
  activeScene_ = first.get();
  scenes_.push_back(std::move(first));
}

Runtime::~Runtime() {
  // Everything still alive is destroyed with its hooks, as when the game ends.
  for (auto& scene : scenes_) UnloadSceneData(*scene);
  UnloadSceneData(*dontDestroy_);
  for (auto& task : routines_) {
    // FinishRoutine sets the handle to null when it destroys a coroutine, so only routines that
    // have not ended are destroyed here.
    if (task->handle) task->handle.destroy();
  }
  routines_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  physicsStepHandlers_.clear();
  inputHandlers_.clear();
  animationHandlers_.clear();
  // Last made, first gone: a facility may use one made before it.
  while (!services_.empty()) services_.pop_back();
  // Cleared after the hooks and services are done, since their code may still call Current() while
  // it shuts down.
  g_current = nullptr;
  base::SetCurrentCalendar(nullptr);
}

Runtime& Runtime::Current() {
  if (g_current == nullptr) throw std::logic_error("no runtime is current");
  return *g_current;
}

Runtime* Runtime::TryCurrent() {
  return g_current;
}

// ---------------------------------------------------------------- the frame

void Runtime::Step(double seconds) {
  const CallScope scope(*this);
  if (seconds < 0.0) seconds = 0.0;
  if (ownedClock_) ownedClock_->Advance(seconds);
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(seconds);
  time_.unscaledTime += seconds;
  // The cap and the scale affect game time but not unscaled time. With maximumDeltaTime 0.1 and
  // timeScale 2, a step of 0.5 seconds adds 0.5 to unscaledTime, while deltaTime becomes 0.2 and
  // `time` grows by 0.2.
  const double capped = std::min<double>(seconds, time_.maximumDeltaTime);
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += capped * time_.timeScale;

  // Scenes load before the starts run, so behaviours of a newly loaded scene get Start in this
  // same frame, ahead of its physics and Update.
  LoadPending();
  RunPendingStarts();
  // Physics catches up with game time in whole steps and carries the rest over. With
  // fixedDeltaTime 0.02, fixedTime 0 and time 0.05, it steps to 0.02 and 0.04, and the remaining
  // 0.01 counts towards the next frame. The scale is read again each round, so a hook that sets it
  // to 0 ends the loop.
  while (time_.timeScale > 0.0f &&
         time_.fixedTime + time_.fixedDeltaTime <= time_.time + kTimeTolerance) {
    time_.fixedTime += time_.fixedDeltaTime;
    RunPhysicsStep();
  }
  for (size_t i = 0; i < inputHandlers_.size(); ++i) inputHandlers_[i]();
  RunHook("Update", [](Behaviour& b) { b.Update(); });
  RunRoutines(WaitKind::NextFrame);
  RunInvokes();
  for (size_t i = 0; i < animationHandlers_.size(); ++i) animationHandlers_[i]();
  RunHook("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
  for (size_t i = 0; i < renderHandlers_.size(); ++i) renderHandlers_[i]();
  if (Application::isEditor()) RunHook("OnDrawGizmos", [](Behaviour& b) { b.OnDrawGizmos(); });
  RunHook("OnGUI", [](Behaviour& b) { b.OnGUI(); });
  RunRoutines(WaitKind::EndOfFrame);
  // Objects passed to Destroy during the frame stay usable through the end-of-frame routines. The
  // destroys come before the two clean-ups because they finish routines and fill the graveyards
  // that those empty.
  RunDestroys(false);
  CompactRoutines();
  ReleaseDestroyed();
  if (Application::quitRequested() && !quitSent_) SendApplicationQuit();
}

// Calls one hook on each behaviour that is started, enabled and on an active object. Pending
// starts run first, so a behaviour gets Start before its first Update. The count is taken up
// front: behaviours attached by a hook are appended and wait for the next call. A destroyed
// behaviour leaves a null slot, which is skipped.
template <typename Hook>
void Runtime::RunHook(std::string_view callback, Hook hook) {
  RunPendingStarts();
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b == nullptr || !b->started_ || !b->enabled_ || !b->gameObject()->activeInHierarchy()) {
      continue;
    }
    Guard(*b, callback, [&] { hook(*b); });
  }
}

// Takes the queue away before running it, because Start may create behaviours that queue
// themselves again; the outer loop then handles those in another round. Within a round the order
// is by serial, not by when each was enabled.
void Runtime::RunPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    batch.swap(pendingStarts_);
    std::sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      return a.serial() < b.serial();
    });
    for (const Ref<Behaviour>& ref : batch) {
      Behaviour* b = ref.get();
      if (b == nullptr) continue;
      // Cleared before the check below, so that AwakeAndEnable can queue a behaviour again if it
      // is skipped now because it is disabled.
      b->startQueued_ = false;
      // One that was disabled meanwhile starts when it is next enabled.
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      // Set before the call, so Start runs once even if it throws, and the behaviour still gets
      // its later hooks.
      b->started_ = true;
      Guard(*b, "Start", [b] { b->Start(); });
    }
  }
}

void Runtime::RunPhysicsStep() {
  RunPendingStarts();
  time_.inFixedStep = true;
  RunHook("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
  for (size_t i = 0; i < physicsStepHandlers_.size(); ++i) physicsStepHandlers_[i]();
  time_.inFixedStep = false;
  // Counted before the routines run, so a wait begun in this step's FixedUpdate ends right after
  // this step. Such a wait stores, say, 5, the count becomes 6, and 6 > 5 makes it ready. A
  // routine that waits again during the pass stores 6 and is held until the next step.
  ++physicsSteps_;
  RunRoutines(WaitKind::FixedUpdate);
}

void Runtime::SendApplicationPause(bool paused) {
  RunHook("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
  for (const auto& hook : pauseHooks_) hook(paused);
  // A phone may end a paused game without warning: what was written is kept.
  if (paused) PlayerPrefs::Save();
}

void Runtime::SendApplicationQuit() {
  // Set before the hooks and tested in Step, so the quit hooks are not sent again on a later
  // frame. Preferences are saved after the hooks, so what these write is kept too.
  quitSent_ = true;
  RunHook("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
  for (const auto& hook : quitHooks_) hook();
  PlayerPrefs::Save();
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
  // The tree owns objects: a child sits in its parent's `children_` and a root in its scene's
  // `roots`, while `objects_` holds plain pointers. `listIndex_` is the object's slot there, which
  // ReleaseObject sets to null. Only a root gets `scene_`; for a child, SceneOf walks up to the
  // root.
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->listIndex_ = objects_.size();
  objects_.push_back(go);
  auto transform = std::make_unique<Transform>();
  go->transform_ = transform.get();
  transform->gameObject_ = go;
  go->components_.push_back(std::move(transform));
  if (parent != nullptr) {
    go->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    go->scene_ = activeScene_;
    activeScene_->roots.push_back(std::move(owned));
  }
  return go;
}

// Awake and OnEnable run before this returns if the object is active. While `suspendAwake_` is
// above 0, during a copy or a scene build, AwakeNewObjects runs them later. On an inactive object
// they wait for ActivateSubtree.
void Runtime::AttachComponent(GameObject& go, std::unique_ptr<Component> component) {
  component->gameObject_ = &go;
  Component* raw = component.get();
  go.components_.push_back(std::move(component));
  if (auto* b = ObjectCast<Behaviour>(raw)) {
    b->listIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    if (suspendAwake_ == 0 && go.activeInHierarchy()) AwakeAndEnable(*b);
  }
}

// Brings a behaviour on an active object to life. Awake runs once in its lifetime, even if the
// component is disabled, while OnEnable runs each time it becomes enabled and active. Each flag is
// set before its hook is called, so a hook that leads back here does not run it twice.
void Runtime::AwakeAndEnable(Behaviour& b) {
  const Ref<Behaviour> ref(&b);
  if (!b.awoken_) {
    b.awoken_ = true;
    Guard(b, "Awake", [&b] { b.Awake(); });
  }
  // Awake may have destroyed or disabled the behaviour, or switched its object off. It may also
  // have switched the object off and on again, in which case the inner call has already sent
  // OnEnable and `enableCalled_` is true.
  if (!ref || !b.enabled_ || b.enableCalled_ || !b.gameObject()->activeInHierarchy()) return;
  b.enableCalled_ = true;
  Guard(b, "OnEnable", [&b] { b.OnEnable(); });
  if (ref && !b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    pendingStarts_.push_back(ref);
  }
}

// Sends OnDisable only to match an earlier OnEnable, so destroying a behaviour that is already
// disabled does not send it a second time.
void Runtime::Disable(Behaviour& b) {
  if (!b.enableCalled_) return;
  b.enableCalled_ = false;
  Guard(b, "OnDisable", [&b] { b.OnDisable(); });
}

// Wakes the object's own behaviours before those of its children. Both lists are copied into Refs,
// as a hook may add or destroy entries, and the active state is tested again before each call,
// because a hook may switch the object off halfway.
void Runtime::ActivateSubtree(GameObject& go) {
  if (suspendAwake_ > 0) return;
  const Ref<GameObject> self(&go);
  std::vector<Ref<Behaviour>> behaviours;
  for (const auto& c : go.components_) {
    if (auto* b = ObjectCast<Behaviour>(c.get())) behaviours.emplace_back(b);
  }
  for (const Ref<Behaviour>& ref : behaviours) {
    if (Behaviour* b = ref.get(); b != nullptr && go.activeInHierarchy()) AwakeAndEnable(*b);
  }
  if (!self || !go.activeInHierarchy()) return;
  std::vector<Ref<GameObject>> children;
  for (const auto& child : go.children_) children.emplace_back(child.get());
  for (const Ref<GameObject>& ref : children) {
    if (GameObject* child = ref.get(); child != nullptr && child->activeInHierarchy()) {
      ActivateSubtree(*child);
    }
  }
}

void Runtime::DeactivateSubtree(GameObject& go) {
  std::vector<Ref<Behaviour>> behaviours;
  for (const auto& c : go.components_) {
    if (auto* b = ObjectCast<Behaviour>(c.get())) behaviours.emplace_back(b);
  }
  for (const Ref<Behaviour>& ref : behaviours) {
    if (Behaviour* b = ref.get()) Disable(*b);
  }
  // Routines end when their object goes inactive. Disabling just the behaviour, as SetEnabled
  // does, leaves its routines running.
  StopOwnedRoutines(go);
  std::vector<Ref<GameObject>> children;
  for (const auto& child : go.children_) {
    // A child that is itself switched off was inactive already and has had its OnDisable calls.
    if (child->activeSelf_) children.emplace_back(child.get());
  }
  for (const Ref<GameObject>& ref : children) {
    if (GameObject* child = ref.get()) DeactivateSubtree(*child);
  }
}

// Hooks depend on the state in the hierarchy, not on the object's own flag. Switching on a child
// of an inactive parent just stores the flag, and its hooks run when the parent becomes active.
void Runtime::SetActive(GameObject& go, bool active) {
  if (go.activeSelf_ == active) return;
  const bool was = go.activeInHierarchy();
  go.activeSelf_ = active;
  const bool now = go.activeInHierarchy();
  if (!was && now) {
    ActivateSubtree(go);
  } else if (was && !now) {
    DeactivateSubtree(go);
  }
}

void Runtime::SetEnabled(Behaviour& b, bool enabled) {
  if (b.enabled_ == enabled) return;
  b.enabled_ = enabled;
  if (suspendAwake_ > 0 || b.gameObject() == nullptr || !b.gameObject()->activeInHierarchy()) {
    return;
  }
  if (enabled) {
    AwakeAndEnable(b);
  } else {
    Disable(b);
  }
}

// Hands the caller ownership of the object, which is freed unless it is put in another list. The
// object must still be in its parent's or scene's list, as the search result is used without a
// test. `parent_` and `scene_` keep their old values for the caller to update.
std::unique_ptr<GameObject> Runtime::TakeFromParent(GameObject& go) {
  auto& siblings = go.parent_ != nullptr ? go.parent_->children_ : go.scene_->roots;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const std::unique_ptr<GameObject>& p) { return p.get() == &go; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

SceneData* Runtime::SceneOf(const GameObject& go) {
  const GameObject* root = &go;
  while (root->parent() != nullptr) root = root->parent();
  return root->scene_;
}

void Runtime::SetParent(GameObject& child, GameObject* parent, int siblingIndex) {
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == &child) {
      Debug::LogError("Cannot make an object a child of itself or of its own descendant", &child);
      return;
    }
  }
  const bool was = child.activeInHierarchy();
  // Read while the old parent link is still there, since SceneOf walks up it. An object that
  // becomes a root stays in this scene.
  SceneData* scene = SceneOf(child);
  std::unique_ptr<GameObject> owned = TakeFromParent(child);
  auto& siblings = parent != nullptr ? parent->children_ : scene->roots;
  // The index counts siblings after the child has been taken out. Moving A to index 1 within A, B,
  // C first leaves B, C and then gives B, A, C. A negative index, or one past the end, appends.
  const auto at = siblingIndex < 0 || static_cast<size_t>(siblingIndex) >= siblings.size()
                      ? siblings.end()
                      : siblings.begin() + siblingIndex;
  siblings.insert(at, std::move(owned));
  child.parent_ = parent;
  child.scene_ = parent != nullptr ? nullptr : scene;
  const bool now = child.activeInHierarchy();
  if (!was && now) {
    ActivateSubtree(child);
  } else if (was && !now) {
    DeactivateSubtree(child);
  }
}

void Runtime::Destroy(Object* object, float delay) {
  if (object == nullptr) return;
  if (auto* go = ObjectCast<GameObject>(object)) {
    if (go->destroyQueued_ && delay <= 0.0f) {
      go->destroyDue_ = true;
      return;
    }
    go->destroyQueued_ = true;
    if (delay <= 0.0f) go->destroyDue_ = true;
  }
  // The due time is in scaled game time, so a delay does not run down while timeScale is 0, and a
  // negative delay counts as none. Even without a delay the object lives until RunDestroys next
  // runs.
  pendingDestroys_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

// Sorts out what is due before destroying anything, because OnDestroy may call Destroy and add to
// `pendingDestroys_`. Such additions wait for the next call. A target that has been destroyed in
// the meantime reads as null and is passed over.
void Runtime::RunDestroys(bool all) {
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (PendingDestroy& pending : pendingDestroys_) {
    if (all || pending.due <= time_.time + kTimeTolerance) {
      due.push_back(std::move(pending));
    } else {
      later.push_back(std::move(pending));
    }
  }
  pendingDestroys_ = std::move(later);
  for (const PendingDestroy& pending : due) {
    if (Object* object = pending.target.get()) DestroyImmediate(object);
  }
}

// Cuts a subtree off from the runtime without freeing it. Slots are set to null instead of erased,
// so a loop over the lists keeps its place, and unregistering makes each Ref to these objects read
// as null.
void Runtime::ReleaseObject(GameObject& go) {
  for (auto& child : go.children_) ReleaseObject(*child);
  for (auto& component : go.components_) {
    if (auto* b = ObjectCast<Behaviour>(component.get())) {
      behaviours_[b->listIndex_] = nullptr;
    }
    ObjectHandles::Unregister(component.get());
  }
  objects_[go.listIndex_] = nullptr;
  ObjectHandles::Unregister(&go);
  listsDirty_ = true;
}

void Runtime::ReleaseDestroyed() {
  // Outside a frame only: the frame's start hooks walk this list.
  if (callDepth_ == 0) std::erase_if(pendingStarts_, [](const Ref<Behaviour>& b) { return !b; });
  CompactLists();
  // From here on, plain pointers to the destroyed objects and components are no longer valid.
  graveyard_.clear();
  componentGraveyard_.clear();
}

// Runs the hooks at once, then moves the target to a graveyard, so that callers further up the
// stack can still read it. A serial of 0 marks something already destroyed, which makes a second
// call do nothing.
void Runtime::DestroyImmediate(Object* object) {
  if (object == nullptr || object->handleSerial() == 0) return;
  // Before this destroy, so that the object it destroys stays readable to its caller.
  if (callDepth_ == 0 && graveyard_.size() + componentGraveyard_.size() >= kGraveyardLimit) {
    ReleaseDestroyed();
  }
  if (auto* component = ObjectCast<Component>(object)) {
    // The object's `transform_` points at this component and CopyTree uses it without a null test,
    // so a transform goes only together with its object.
    if (ObjectCast<Transform>(component) != nullptr) {
      Debug::LogError("Can't destroy Transform component of '" + component->name() +
                          "'. Destroy the game object instead.",
                      component);
      return;
    }
    GameObject* go = component->gameObject();
    if (auto* b = ObjectCast<Behaviour>(component)) {
      Disable(*b);
      if (b->awoken_) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
      if (b->handleSerial() == 0) return;  // destroyed by its own hook
      StopRoutines(*b, {}, true);
      CancelInvokes(*b, {}, true);
      behaviours_[b->listIndex_] = nullptr;
      listsDirty_ = true;
    }
    // Searched for after the hooks, since they may have added or removed components and moved the
    // entries.
    auto it =
        std::find_if(go->components_.begin(), go->components_.end(),
                     [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it == go->components_.end()) return;
    ObjectHandles::Unregister(component);
    componentGraveyard_.push_back(std::move(*it));
    go->components_.erase(it);
    return;
  }
  auto* go = ObjectCast<GameObject>(object);
  if (go == nullptr || go->destroying_) return;
  const Ref<GameObject> self(go);
  std::vector<Ref<GameObject>> subtree;
  // The whole subtree is marked before any hook runs. A hook that destroys this object or one
  // below it is then turned away by the `destroying_` test above.
  go->VisitSubtree(true, [&](const GameObject& each) {
    const_cast<GameObject&>(each).destroying_ = true;
    subtree.emplace_back(const_cast<GameObject*>(&each));
    return true;
  });
  std::vector<Ref<Behaviour>> behaviours;
  for (const Ref<GameObject>& each : subtree) {
    for (const auto& c : each->components_) {
      if (auto* b = ObjectCast<Behaviour>(c.get())) behaviours.emplace_back(b);
    }
  }
  // All OnDisable calls across the subtree come before the first OnDestroy.
  for (const Ref<Behaviour>& ref : behaviours) {
    if (Behaviour* b = ref.get()) Disable(*b);
  }
  for (const Ref<Behaviour>& ref : behaviours) {
    if (Behaviour* b = ref.get(); b != nullptr && b->awoken_) {
      Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
    }
  }
  if (!self) return;
  // Done after the hooks, so routines and invokes that an OnDestroy started are stopped as well.
  for (const Ref<Behaviour>& ref : behaviours) {
    if (Behaviour* b = ref.get()) {
      StopRoutines(*b, {}, true);
      CancelInvokes(*b, {}, true);
    }
  }
  ReleaseObject(*go);
  // The root takes its whole subtree along into the graveyard, because it owns its children.
  graveyard_.push_back(TakeFromParent(*go));
}

void Runtime::DontDestroyOnLoad(GameObject& root) {
  if (root.parent_ != nullptr) {
    Debug::LogWarning(
        "DontDestroyOnLoad only works for root GameObjects or components on root "
        "GameObjects.",
        &root);
    return;
  }
  if (root.scene_ == dontDestroy_.get()) return;
  std::unique_ptr<GameObject> owned = TakeFromParent(root);
  root.scene_ = dontDestroy_.get();
  dontDestroy_->roots.push_back(std::move(owned));
}

// Copies an object, its components and its descendants, and notes each original with its copy in
// `map`. References inside the copies still point at the originals until Instantiate remaps them.
// `activeSelf_` is written directly, without hooks, so the caller must have raised `suspendAwake_`
// first.
GameObject* Runtime::CopyTree(const GameObject& original, GameObject* parent, ReferenceMap& map,
                              std::vector<Component*>& copies) {
  GameObject* copy = CreateObject(original.name(), parent);
  map.Add(original, *copy);
  map.Add(*original.transform(), *copy->transform());
  copy->transform()->CopyLocalPose(*original.transform());
  copy->layer_ = original.layer_;
  copy->tag_ = original.tag_;
  copy->activeSelf_ = original.activeSelf_;
  for (const auto& component : original.components()) {
    // CreateObject has already given the copy a transform, so just the pose is carried over,
    // above.
    if (component.get() == original.transform()) continue;
    std::unique_ptr<Component> cloned = component->CloneComponent();
    if (!cloned) {
      Debug::LogError("Instantiate: " + std::string(component->GetType().name()) + " on '" +
                          original.name() + "' cannot be copied",
                      &original);
      continue;
    }
    map.Add(*component, *cloned);
    copies.push_back(cloned.get());
    AttachComponent(*copy, std::move(cloned));
  }
  for (const auto& child : original.children()) CopyTree(*child, copy, map, copies);
  return copy;
}

// Copies the tree, points its references at the copies, lets `place` position it, and only then
// wakes it, so Awake sees the finished object. `firstNew` is the slot where the new objects begin
// in `objects_`.
GameObject* Runtime::Instantiate(const GameObject& original, GameObject* parent,
                                 const std::function<void(GameObject&)>& place) {
  const CallScope scope(*this);
  const size_t firstNew = objects_.size();
  // The scratch lists of the last copy, unless a copy is made inside this one.
  ReferenceMap localMap;
  std::vector<Component*> localCopies;
  const bool reuse = !scratchInUse_;
  scratchInUse_ = true;
  ReferenceMap& map = reuse ? scratchMap_ : localMap;
  std::vector<Component*>& copies = reuse ? scratchCopies_ : localCopies;
  map.Clear();
  copies.clear();
  ++suspendAwake_;
  GameObject* copy = CopyTree(original, parent, map, copies);
  copy->set_name(original.name() + "(Clone)");
  // Waits until the whole tree is copied, because a component may refer to an object that comes
  // later in it.
  for (Component* component : copies) component->RemapReferences(map);
  // Given back before `place` runs, as that may call Instantiate itself and can then use the
  // scratch lists.
  if (reuse) scratchInUse_ = false;
  if (place) place(*copy);
  --suspendAwake_;
  AwakeNewObjects(firstNew);
  return copy;
}

// Wakes the objects added from slot `firstNew` on: with 40 slots used before a copy of three
// objects, it visits 40 to 42. Inside another copy or scene build it does nothing, and the
// outermost call covers these objects too. Objects that hooks create meanwhile lie past `end` and
// are woken by AttachComponent.
void Runtime::AwakeNewObjects(size_t firstNew) {
  if (suspendAwake_ > 0) return;
  const size_t end = objects_.size();
  for (size_t i = firstNew; i < end; ++i) {
    GameObject* go = objects_[i];
    if (go == nullptr || !go->activeInHierarchy()) continue;
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : go->components_) {
      if (auto* b = ObjectCast<Behaviour>(c.get())) behaviours.emplace_back(b);
    }
    for (const Ref<Behaviour>& ref : behaviours) {
      Behaviour* b = ref.get();
      if (b != nullptr && b->gameObject()->activeInHierarchy()) AwakeAndEnable(*b);
    }
  }
}

// Moves the live entries down over the null slots and corrects each `listIndex_`. From A, null, C
// it makes A, C, and C's index goes from 2 to 1. Indices taken before this call no longer hold.
void Runtime::CompactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  size_t out = 0;
  for (GameObject* go : objects_) {
    if (go == nullptr) continue;
    go->listIndex_ = out;
    objects_[out++] = go;
  }
  objects_.resize(out);
  out = 0;
  for (Behaviour* b : behaviours_) {
    if (b == nullptr) continue;
    b->listIndex_ = out;
    behaviours_[out++] = b;
  }
  behaviours_.resize(out);
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Behaviour& owner, std::string name, Routine routine,
                                    uint64_t nestedIn) {
  // Runs the routine at once up to its first wait, so the returned handle may name one that has
  // already ended. When the start is refused, the coroutine is destroyed along with the `routine`
  // parameter.
  if (!routine.valid()) return {};
  if (owner.gameObject() == nullptr || !owner.gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the the game object '" + owner.name() +
                        "' is inactive!",
                    &owner);
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = nextRoutineId_++;
  task->owner = Ref<Behaviour>(&owner);
  task->name = std::move(name);
  task->handle = routine.Release();
  // Set before the first resume, because awaiting another routine registers this id as the waiter.
  task->handle.promise().task = task->id;
  task->nestedIn = nestedIn;
  RoutineTask* raw = task.get();
  routines_.push_back(std::move(task));
  routineById_[raw->id] = raw;
  ResumeRoutine(*raw);
  return RoutineHandle(raw->id);
}

// Runs a routine to its next wait or its end. `running` keeps it from being resumed again or
// destroyed while it is on the stack. The previous routine is put back afterwards, since one
// routine can start another from inside itself.
void Runtime::ResumeRoutine(RoutineTask& task) {
  if (task.finished || task.running) return;
  const CallScope scope(*this);
  RoutineTask* previous = currentRoutine_;
  currentRoutine_ = &task;
  task.running = true;
  Routine::promise_type& promise = task.handle.promise();
  // Clears the old wait, so a routine that runs to its end is not taken for one still awaiting a
  // nested routine.
  promise.wait = WaitState{};
  task.handle.resume();
  task.running = false;
  currentRoutine_ = previous;
  if (promise.error) {
    // Moved out of the promise first, as FinishRoutine destroys the promise together with the
    // coroutine.
    std::exception_ptr error = std::exchange(promise.error, nullptr);
    const std::string callback = task.name.empty() ? std::string("routine") : task.name;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      if (Behaviour* owner = task.owner.get()) {
        LogCallbackError(*owner, callback, e.what());
      } else {
        Debug::LogError(callback + ": " + e.what());
      }
    } catch (...) {
      Debug::LogError(callback + ": unknown exception");
    }
    FinishRoutine(task);
    return;
  }
  if (task.stopRequested || task.handle.done()) FinishRoutine(task);
}

// Ends a routine for whatever reason: completed, failed or stopped. The task itself stays in
// `routines_` until CompactRoutines, so callers may still read it. Routines waiting for it are
// resumed right here, not in the next frame.
void Runtime::FinishRoutine(RoutineTask& task) {
  if (task.finished) return;
  if (task.running) {
    // It is on the stack; it ends as soon as it next waits.
    task.stopRequested = true;
    return;
  }
  task.finished = true;
  routinesDirty_ = true;
  // Both values live in the promise and must be read before the handle is destroyed.
  const uint64_t nested = task.handle ? task.handle.promise().wait.routine : 0;
  const bool awaitsNested = task.handle && task.handle.promise().wait.kind == WaitKind::Routine;
  if (task.handle) {
    task.handle.destroy();
    task.handle = nullptr;
  }
  routineById_.erase(task.id);
  // A routine awaited as a step of this one goes with it.
  if (awaitsNested) {
    auto it = routineById_.find(nested);
    // `nestedIn` tells apart a routine started by awaiting it directly, which ends with its
    // parent, from one awaited through a handle, which runs on.
    if (it != routineById_.end() && it->second->nestedIn == task.id) FinishRoutine(*it->second);
  }
  const std::vector<uint64_t> waiters = std::move(task.waiters);
  for (uint64_t id : waiters) {
    auto it = routineById_.find(id);
    if (it == routineById_.end()) continue;
    RoutineTask& waiter = *it->second;
    // A waiter may have been resumed or stopped since it signed up, so it goes on only if this
    // routine is still what it waits for.
    if (waiter.handle && waiter.handle.promise().wait.kind == WaitKind::Routine &&
        waiter.handle.promise().wait.routine == task.id) {
      ResumeRoutine(waiter);
    }
  }
}

void Runtime::StopRoutine(uint64_t id) {
  auto it = routineById_.find(id);
  if (it != routineById_.end()) FinishRoutine(*it->second);
}

void Runtime::StopRoutines(const Behaviour& owner, std::string_view name, bool all) {
  const uint64_t serial = owner.handleSerial();
  // Goes by index and reads the size each round, because finishing a routine can resume a waiter
  // that starts another and grows the list. The task reference holds through that, as the list
  // stores pointers to the tasks.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineTask& task = *routines_[i];
    if (task.finished || task.owner.serial() != serial) continue;
    if (all || task.name == name) FinishRoutine(task);
  }
}

void Runtime::StopOwnedRoutines(const GameObject& go) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineTask& task = *routines_[i];
    if (task.finished) continue;
    Behaviour* owner = task.owner.get();
    if (owner != nullptr && owner->gameObject() == &go) FinishRoutine(task);
  }
}

bool Runtime::RoutineRunning(uint64_t id) const {
  return routineById_.count(id) != 0;
}

void Runtime::AddWaiter(uint64_t routine, uint64_t waiter) {
  auto it = routineById_.find(routine);
  if (it != routineById_.end()) it->second->waiters.push_back(waiter);
}

// Tells whether a wait is over in the given phase. Frames are compared strictly: WaitForSeconds(0)
// begun in frame 10 ends in frame 11 at the earliest. A wait of 0.5 begun at time 2.0 ends in the
// first later frame whose time reaches 2.5. A wait for another routine is not ready here, since
// FinishRoutine resumes it.
bool Runtime::RoutineReady(const RoutineTask& task, WaitKind phase) const {
  const WaitState& wait = task.handle.promise().wait;
  if (phase == WaitKind::FixedUpdate) {
    return wait.kind == WaitKind::FixedUpdate && physicsSteps_ > wait.sinceFrame;
  }
  if (phase == WaitKind::EndOfFrame) {
    return wait.kind == WaitKind::EndOfFrame && routinePass_ > wait.sincePass;
  }
  if (time_.frameCount <= wait.sinceFrame) return false;
  switch (wait.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledTime:
      return time_.time + kTimeTolerance >= wait.until;
    case WaitKind::RealTime:
      return clock_->Seconds() + kTimeTolerance >= wait.until;
    case WaitKind::Condition:
      return !wait.condition || wait.condition();
    default:
      return false;
  }
}

void Runtime::RunRoutines(WaitKind phase) {
  // Raised before the loop, so a wait for end of frame begun in pass 9 stores 9 and is not ready
  // until a later pass.
  ++routinePass_;
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *routines_[i];
    if (task.finished || task.running) continue;
    if (!task.owner) {
      FinishRoutine(task);
      continue;
    }
    bool ready = false;
    if (task.handle.promise().wait.kind == WaitKind::Condition) {
      // Only a condition runs game code here.
      Guard(*task.owner, task.name.empty() ? std::string_view("routine") : task.name,
            [&] { ready = RoutineReady(task, phase); });
    } else {
      ready = RoutineReady(task, phase);
    }
    if (ready) ResumeRoutine(task);
  }
}

void Runtime::CompactRoutines() {
  if (!routinesDirty_) return;
  routinesDirty_ = false;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineTask>& task) { return task->finished; });
}

// ---------------------------------------------------------------- invokes

void Runtime::AddInvoke(Behaviour& owner, std::string_view method, float delay, float repeatRate) {
  // The frame number keeps an invoke from running in the frame that made it, even with no delay.
  invokes_.push_back({Ref<Behaviour>(&owner), std::string(method),
                      time_.time + std::max(0.0f, delay), repeatRate, time_.frameCount, false});
}

// Marks the entries and leaves the erasing to RunInvokes, since the cancel may come from a method
// which that loop is calling.
void Runtime::CancelInvokes(const Behaviour& owner, std::string_view method, bool all) {
  for (PendingInvoke& invoke : invokes_) {
    if (invoke.owner.serial() == owner.handleSerial() && (all || invoke.method == method)) {
      invoke.cancelled = true;
    }
  }
}

bool Runtime::IsInvoking(const Behaviour& owner, std::string_view method, bool any) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& invoke) {
    return !invoke.cancelled && invoke.owner.serial() == owner.handleSerial() &&
           (any || invoke.method == method);
  });
}

// Calls what is due, at most once per entry and frame. The active and enabled states are not
// looked at, so invokes reach a disabled behaviour too. Entries are reached by index and the name
// is copied, because the called method may add invokes and move the list's storage.
void Runtime::RunInvokes() {
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled || time_.frameCount <= invokes_[i].sinceFrame ||
        time_.time + kTimeTolerance < invokes_[i].due) {
      continue;
    }
    Behaviour* owner = invokes_[i].owner.get();
    if (owner == nullptr) {
      invokes_[i].cancelled = true;
      continue;
    }
    const std::string method = invokes_[i].method;
    if (invokes_[i].repeatRate > 0.0f) {
      // Counts on from the planned time, so late frames add no drift. With due 1.0 and rate 0.5, a
      // call made at 1.03 is followed by one due at 1.5, not 1.53.
      invokes_[i].due += invokes_[i].repeatRate;
    } else {
      invokes_[i].cancelled = true;
    }
    const MessageHandler* handler = FindHandler(*owner, method);
    if (handler == nullptr) {
      Debug::LogError(
          "Trying to Invoke method: " + ClassName(*owner) + "." + method + " couldn't be called.",
          owner);
      continue;
    }
    Guard(*owner, method, [&] { handler->Invoke(*owner, MessageArg()); });
  }
  std::erase_if(invokes_, [](const PendingInvoke& invoke) { return invoke.cancelled; });
}

// ---------------------------------------------------------------- messages

void Runtime::Deliver(GameObject& target, std::string_view name, const MessageArg& argument,
                      SendMessageOptions options, GameObject::Reach reach) {
  // The receivers are listed before any handler runs, so a handler that moves or destroys objects
  // does not disturb the walk. Inactive objects are passed over, but a disabled component on an
  // active object still gets the message.
  std::vector<Ref<GameObject>> receivers;
  switch (reach) {
    case GameObject::Reach::Self:
      receivers.emplace_back(&target);
      break;
    case GameObject::Reach::Descendants:
      target.VisitSubtree(false, [&](const GameObject& go) {
        receivers.emplace_back(const_cast<GameObject*>(&go));
        return true;
      });
      break;
    case GameObject::Reach::Ancestors:
      for (GameObject* go = &target; go != nullptr; go = go->parent()) receivers.emplace_back(go);
      break;
  }
  bool received = false;
  std::vector<Ref<Component>> components;
  for (const Ref<GameObject>& ref : receivers) {
    GameObject* go = ref.get();
    if (go == nullptr || !go->activeInHierarchy()) continue;
    components.clear();
    for (const auto& c : go->components_) components.emplace_back(c.get());
    for (const Ref<Component>& each : components) {
      Component* component = each.get();
      if (component == nullptr) continue;
      const MessageHandler* handler = FindHandler(*component, name);
      if (handler == nullptr) continue;
      // Set as soon as a handler is found, so an argument of the wrong type is reported as that
      // and not as a missing receiver.
      received = true;
      Guard(*component, name, [&] {
        if (handler->Invoke(*component, argument) == HandlerResult::WrongArgument) {
          Debug::LogError("Failed to call function " + std::string(name) + " of class " +
                              ClassName(*component) +
                              (argument.empty() ? std::string(": it needs an argument")
                                                : ": it does not take an argument of type " +
                                                      argument.TypeName()),
                          component);
        }
      });
    }
  }
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Debug::LogError("SendMessage " + std::string(name) + " has no receiver!", &target);
  }
}

// ---------------------------------------------------------------- scenes

SceneData* Runtime::FindScene(uint64_t id) const {
  if (dontDestroy_ && dontDestroy_->id == id) return dontDestroy_.get();
  for (const auto& scene : scenes_) {
    if (scene->id == id) return scene.get();
  }
  return nullptr;
}

void Runtime::RegisterScene(const std::string& name, std::function<void()> builder) {
  builders_[name] = std::move(builder);
}

void Runtime::SetBuildOrder(std::vector<std::string> names) {
  buildOrder_ = std::move(names);
}

// Checks the name now but loads at the start of the next Step, so the calling code finishes its
// frame in the old scene.
void Runtime::RequestLoad(std::string name, LoadSceneMode mode) {
  if (builders_.count(name) == 0) {
    Debug::LogError("Scene '" + name +
                    "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  pendingLoads_.push_back({std::move(name), mode});
}

void Runtime::LoadPending() {
  std::vector<PendingLoad> loads;
  // A load requested by a hook during these loads goes into the emptied list and waits for the
  // next Step.
  loads.swap(pendingLoads_);
  for (const PendingLoad& load : loads) LoadSceneNow(load.name, load.mode);
}

// Works on a copy of the roots, because each destroy takes an entry out of `scene.roots`. Roots
// that hooks add meanwhile are left for the caller to handle.
void Runtime::UnloadSceneData(SceneData& scene) {
  std::vector<Ref<GameObject>> roots;
  for (const auto& root : scene.roots) roots.emplace_back(root.get());
  for (const Ref<GameObject>& root : roots) {
    if (GameObject* go = root.get()) DestroyImmediate(go);
  }
  scene.loaded = false;
}

// Builds a scene in place of the others, or beside them if additive. The builder runs with waking
// suspended, so Awake finds the whole scene in place. `sceneLoaded_` is called after Awake and
// OnEnable.
Scene Runtime::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  const CallScope scope(*this);
  auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    Debug::LogError("Scene '" + name +
                    "' couldn't be loaded because it has not been added to the build settings");
    return Scene();
  }
  if (mode == LoadSceneMode::Single) {
    std::vector<std::unique_ptr<SceneData>> old;
    old.swap(scenes_);
    for (auto& scene : old) {
      // CreateObject puts new roots in the active scene, so objects made by destroy hooks land in
      // the scene being emptied. The passes are limited to eight, so a hook that creates a new
      // object each time cannot hold up the load forever.
      activeScene_ = scene.get();
      // Destroy hooks may make objects in the dying scene; they go with it.
      for (int pass = 0; pass < 8 && !scene->roots.empty(); ++pass) UnloadSceneData(*scene);
      sceneUnloaded_(Scene(scene->id));
    }
    activeScene_ = nullptr;
    // The scene data is kept because destroyed roots in the graveyard still point to it through
    // `scene_`.
    graveyardScenes_.insert(graveyardScenes_.end(), std::make_move_iterator(old.begin()),
                            std::make_move_iterator(old.end()));
  }
  auto scene = std::make_unique<SceneData>();
  scene->id = nextSceneId_++;
  scene->name = name;
  const auto index = std::find(buildOrder_.begin(), buildOrder_.end(), name);
  scene->buildIndex =
      index == buildOrder_.end() ? -1 : static_cast<int32_t>(index - buildOrder_.begin());
  SceneData* raw = scene.get();
  scenes_.push_back(std::move(scene));
  SceneData* previous = activeScene_;
  activeScene_ = raw;
  const size_t firstNew = objects_.size();
  ++suspendAwake_;
  try {
    builder->second();
  } catch (const std::exception& error) {
    // A failed build does not undo the load: what was built so far stays and is woken below.
    Debug::LogError("Scene '" + name + "' failed to build: " + error.what());
  }
  --suspendAwake_;
  // The new scene was active during the build to receive the new roots. An additive load then
  // gives that place back.
  if (mode == LoadSceneMode::Additive && previous != nullptr) activeScene_ = previous;
  AwakeNewObjects(firstNew);
  // What the creation hooks destroyed is gone before anything starts.
  RunDestroys(false);
  if (mode == LoadSceneMode::Single) time_.sceneStartTime = time_.time;
  const Scene loaded(raw->id);
  sceneLoaded_(loaded, mode);
  return loaded;
}

bool Runtime::UnloadScene(const std::string& name) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const std::unique_ptr<SceneData>& s) { return s->name == name; });
  if (it == scenes_.end()) return false;
  // One scene must remain, since CreateObject needs an active scene for new roots.
  if (scenes_.size() == 1) {
    Debug::LogError("Unloading the last loaded scene " + name + " is not supported");
    return false;
  }
  std::unique_ptr<SceneData> scene = std::move(*it);
  scenes_.erase(it);
  // Switched before the destroy hooks run, so roots they create go into a scene that stays loaded.
  if (activeScene_ == scene.get()) activeScene_ = scenes_.front().get();
  UnloadSceneData(*scene);
  sceneUnloaded_(Scene(scene->id));
  graveyardScenes_.push_back(std::move(scene));
  return true;
}

// ---------------------------------------------------------------- tags

bool Runtime::TagDefined(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

// Defining a tag again leaves the list as it is.
void Runtime::DefineTag(std::string tag) {
  if (!TagDefined(tag)) tags_.push_back(std::move(tag));
}

}  // namespace engine
