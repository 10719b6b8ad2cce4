/*
 * Runs layered state machines described by a shared controller. A single frame handler steps the
 * registered animators that are active and enabled; each layer has a current state and, during a
 * transition, a next one. Reset derives the parameter values and layer runs from the controller,
 * so it has to follow a change of controller. A step moves the clocks, which count in seconds,
 * sends callbacks through Notify, then tests transitions and passes the chosen one to Begin. Play
 * and CrossFade write the same layer runs, even from inside a callback, so the step checks them
 * again after notifying.
 */
#include "platform/engine/media/Animator.h"

#include <cmath>
#include <string>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"

namespace engine {

namespace {

// The per-runtime list of animators. Its constructor adds one frame handler, which looks the
// service up again on each call instead of holding a pointer to it.
struct Animators {
  Animators() {
    Runtime::Current().animationHandlers().push_back(
        [] { Runtime::Current().Service<Animators>().Step(); });
  }

  void Step() {
    const float delta = Time::deltaTime();
    // The count is taken first, so an animator registered by a callback during this loop waits for
    // the next frame. Indexing, unlike iterators, also survives the list growing meanwhile.
    const size_t count = animators.size();
    for (size_t i = 0; i < count; ++i) {
      Animator* animator = animators[i].get();
      if (animator != nullptr && animator->isActiveAndEnabled()) animator->Advance(delta);
    }
    // Dead entries go only after the loop, since erasing earlier would shift the indices still to
    // be visited.
    std::erase_if(animators, [](const Ref<Animator>& ref) { return !ref; });
  }

  std::vector<Ref<Animator>> animators;
};

// The values index the name table in Notify, so both must keep the same order.
enum Callback { kEnter = 0, kUpdate = 1, kExit = 2 };

// A state without a motion counts as not looping, and so does a motion whose wrap mode is
// `Default`. The answer decides how Holds treats exit times.
bool Loops(const AnimatorState& state) {
  return state.motion != nullptr &&
         (state.motion->wrapMode == WrapMode::Loop || state.motion->wrapMode == WrapMode::PingPong);
}

}  // namespace

// Accepts either form: for state `Run` on layer `Base`, both "Run" and "Base.Run" match.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int32_t hash = Animator::StringToHash(name);
  return hash == fullPathHash || hash == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return Animator::StringToHash(tag) == tagHash;
}

int32_t Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and machines, which saved hashes need.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // give other hashes on other platforms.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

Animator::Animator() {
  Register();
}

// The copy shares the controller but not the progress: Reset gives it default parameter values,
// start states and behaviour instances of its own. It also needs its own entry in the step list.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      speed_(other.speed_),
      controllerFields_(other.controllerFields_) {
  Reset();
  Register();
}

Animator::~Animator() = default;

// A controller assigned before waking wins over the one from content. Content with no name,
// parameters or layers counts as no controller at all.
void Animator::Awake() {
  if (controller_ != nullptr) return;
  const AnimatorController& given = controllerFields_;
  if (given.name.empty() && given.parameters.empty() && given.layers.empty()) return;
  set_runtimeAnimatorController(std::make_shared<const AnimatorController>(given));
}

void Animator::Register() {
  if (Runtime* runtime = Runtime::TryCurrent()) {
    runtime->Service<Animators>().animators.emplace_back(this);
  }
}

// Assigning a controller, even the same one again, discards parameter values and playback
// progress. Null leaves the animator without parameters or layers, and Advance then does nothing.
void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void Animator::Reset() {
  parameters_.clear();
  layers_.clear();
  if (controller_ == nullptr) return;
  for (const AnimatorControllerParameter& p : controller_->parameters) {
    parameters_.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  for (size_t l = 0; l < controller_->layers.size(); ++l) {
    const AnimatorControllerLayer& layer = controller_->layers[l];
    LayerRun run;
    if (!layer.states.empty()) {
      run.current =
          layer.defaultState.empty() ? 0 : FindState(static_cast<int32_t>(l), layer.defaultState);
      // An unknown default state name falls back to the first state.
      if (run.current < 0) run.current = 0;
    }
    for (const AnimatorState& state : layer.states) {
      std::vector<std::unique_ptr<StateMachineBehaviour>> made;
      for (const auto& make : state.behaviours) {
        if (make) made.push_back(make());
      }
      // Pushed even when empty, because Notify finds a state's behaviours by the state's own
      // index.
      run.behaviours.push_back(std::move(made));
    }
    layers_.push_back(std::move(run));
  }
}

// ---------------------------------------------------------------- parameters

Animator::Parameter* Animator::FindParameter(std::string_view name,
                                             AnimatorControllerParameterType type) {
  // Name and type must both match, so asking for a Float by the name of an Int warns and returns
  // null. The pointer aims into `parameters_` and is invalid after Reset.
  for (Parameter& p : parameters_) {
    if (p.name == name && p.type == type) return &p;
  }
  Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist.", this);
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name,
                                                   AnimatorControllerParameterType type) const {
  return const_cast<Animator*>(this)->FindParameter(name, type);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Float)) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Float);
  return p != nullptr ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
  if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Int)) p->i = value;
}
int32_t Animator::GetInteger(std::string_view name) const {
  const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Int);
  return p != nullptr ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Bool)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Bool);
  return p != nullptr && p->b;
}
// Triggers share the `b` slot with Bool parameters. A trigger stays set until a chosen transition
// that names it consumes it, or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Trigger)) p->b = false;
}

// ---------------------------------------------------------------- states

int32_t Animator::FindState(int32_t layer, std::string_view name) const {
  const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
  for (size_t s = 0; s < states.size(); ++s) {
    if (states[s].name == name) return static_cast<int32_t>(s);
  }
  return -1;
}

// `layer` is both input and output: a negative value searches the layers in order and is replaced
// by the first one holding the state. When nothing is found it stays as given, `state` is -1, and
// the warning starts with `call`.
bool Animator::Resolve(std::string_view stateName, int32_t& layer, int32_t& state,
                       const char* call) const {
  state = -1;
  if (controller_ != nullptr) {
    if (layer < 0) {
      for (int32_t l = 0; l < layerCount() && state < 0; ++l) {
        state = FindState(l, stateName);
        if (state >= 0) layer = l;
      }
    } else if (layer < layerCount()) {
      state = FindState(layer, stateName);
    }
  }
  if (state < 0) {
    Debug::LogWarning(std::string(call) + ": State could not be found: " + std::string(stateName),
                      this);
    return false;
  }
  return true;
}

double Animator::LengthOf(int32_t layer, int32_t state) const {
  const AnimatorState& s =
      controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  // The one-second fallback keeps normalised times defined, as callers divide by this length.
  return s.motion != nullptr && s.motion->length > 0.0f ? s.motion->length : 1.0;
}

// Bad layers and negative states yield a default-constructed info, but `state` must still be below
// the layer's state count. Normalised time is not wrapped: 3 s into a 2 s motion gives 1.5, one
// full pass and a half.
AnimatorStateInfo Animator::Info(int32_t layer, int32_t state, double time) const {
  AnimatorStateInfo info;
  if (controller_ == nullptr || layer < 0 || layer >= layerCount() || state < 0) return info;
  const AnimatorControllerLayer& l = controller_->layers[static_cast<size_t>(layer)];
  const AnimatorState& s = l.states[static_cast<size_t>(state)];
  const double length = LengthOf(layer, state);
  info.fullPathHash = StringToHash(l.name + "." + s.name);
  info.shortNameHash = StringToHash(s.name);
  info.tagHash = StringToHash(s.tag);
  info.normalizedTime = static_cast<float>(time / length);
  info.length = static_cast<float>(length);
  info.speed = s.speed;
  info.speedMultiplier = 1.0f;
  info.loop = Loops(s);
  return info;
}

// Sends one callback to each behaviour of a state. A negative state is accepted and ignored, so
// callers may pass the old state of a layer that had none. The info is captured once, so all
// behaviours see the same time even if one of them changes the animator.
void Animator::Notify(int32_t layer, int32_t state, double time, int which) {
  if (state < 0 || static_cast<size_t>(layer) >= layers_.size()) return;
  const AnimatorStateInfo info = Info(layer, state, time);
  const Ref<Animator> self(this);
  auto& behaviours = layers_[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)];
  // A callback may destroy this animator; `self` then turns false and ends the loop before
  // `behaviours` is read again.
  for (size_t i = 0; i < behaviours.size() && self; ++i) {
    StateMachineBehaviour* b = behaviours[i].get();
    static constexpr const char* kNames[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    Runtime::Current().Guard(*this, kNames[which], [&] {
      if (which == kEnter) b->OnStateEnter(this, info, layer);
      if (which == kUpdate) b->OnStateUpdate(this, info, layer);
      if (which == kExit) b->OnStateExit(this, info, layer);
    });
  }
}

// Starts a change of state; `duration` and `startTime` are in seconds. With no duration the switch
// is immediate, exit before enter. Otherwise the target becomes `next` and gets its enter callback
// now, while the old state runs on and gets its exit when Advance completes the transition.
void Animator::Begin(int32_t layer, int32_t state, double duration, double startTime) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  if (duration <= 0.0) {
    const int32_t old = run.current;
    const double oldTime = run.time;
    // The run is fully updated before either callback, so a callback that queries the animator
    // already sees the new state. Setting `entered` stops Advance from sending a second enter.
    run.next = -1;
    run.current = state;
    run.time = startTime;
    run.entered = true;
    Notify(layer, old, oldTime, kExit);
    Notify(layer, state, startTime, kEnter);
    return;
  }
  run.next = state;
  run.nextTime = startTime;
  run.elapsed = 0.0;
  run.duration = duration;
  Notify(layer, state, startTime, kEnter);
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
  int32_t state = -1;
  if (!Resolve(stateName, layer, state, "Animator.Play")) return;
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  // Playing a state cancels a transition in progress, even when the requested state is already
  // current.
  run.next = -1;
  const double length = LengthOf(layer, state);
  if (state == run.current) {
    // For the current state a finite time only moves the clock, with no exit or enter: 0.5 on a 2
    // s motion sets 1 s. A non-finite time leaves playback where it is.
    if (std::isfinite(normalizedTime)) run.time = normalizedTime * length;
    return;
  }
  const int32_t old = run.current;
  const double oldTime = run.time;
  const bool wasEntered = run.entered;
  run.current = state;
  run.time = std::isfinite(normalizedTime) ? normalizedTime * length : 0.0;
  // The enter callback is left to the next Advance, unlike in Begin. If another Play replaces this
  // state before then, `wasEntered` is false and no exit is sent for a state that never got its
  // enter.
  run.entered = false;
  if (wasEntered) Notify(layer, old, oldTime, kExit);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration,
                         int32_t layer, float normalizedTimeOffset) {
  int32_t state = -1;
  if (!Resolve(stateName, layer, state, "Animator.CrossFade")) return;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  // The duration is a fraction of the current state's length, while the offset below uses the
  // target's. With a 2 s current state, 0.25 fades for 0.5 s. Without a current state the switch
  // is immediate.
  const double duration =
      run.current >= 0 ? normalizedTransitionDuration * LengthOf(layer, run.current) : 0.0;
  Begin(layer, state, duration, normalizedTimeOffset * LengthOf(layer, state));
}

// During a transition this still describes the outgoing state, until Advance moves `next` into
// `current`.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layerIndex)];
  return Info(layerIndex, run.current, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layerIndex)];
  return run.next >= 0 ? Info(layerIndex, run.next, run.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int32_t layerIndex) const {
  return layerIndex >= 0 && layerIndex < layerCount() &&
         layers_[static_cast<size_t>(layerIndex)].next >= 0;
}

// ---------------------------------------------------------------- the step

bool Animator::Holds(const AnimatorStateTransition& transition, double before, double after,
                     bool loop) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const Parameter* p = nullptr;
    for (const Parameter& each : parameters_) {
      // Matches by name alone, whatever the type, and a missing parameter fails the transition
      // without a warning.
      if (each.name == c.parameter) p = &each;
    }
    if (p == nullptr) return false;
    // Bools and triggers compare as 1 or 0, so the numeric modes work on them too.
    const double value = p->type == AnimatorControllerParameterType::Float ? p->f
                         : p->type == AnimatorControllerParameterType::Int ? p->i
                                                                           : (p->b ? 1.0 : 0.0);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = p->b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !p->b;
        break;
      case AnimatorConditionMode::Greater:
        ok = value > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = value < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = value == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = value != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  if (!transition.hasExitTime) return true;
  if (!loop) return after >= transition.exitTime;
  // A looping state passes its exit time once per loop.
  return after >= transition.exitTime &&
         std::floor(after - transition.exitTime) > std::floor(before - transition.exitTime);
}

// Clears only the triggers this transition names; Bool parameters keep their value. Triggers of
// transitions that were not chosen stay set for later steps.
void Animator::Consume(const AnimatorStateTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    for (Parameter& p : parameters_) {
      if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
  }
}

void Animator::Advance(float deltaTime) {
  if (controller_ == nullptr) return;
  const Ref<Animator> self(this);
  for (int32_t l = 0; l < layerCount() && self; ++l) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    if (run.current < 0) continue;
    const AnimatorControllerLayer& layer = controller_->layers[static_cast<size_t>(l)];
    // Covers the start state and states set by Play. The enter callback comes before the clock
    // moves, so it sees the starting time.
    if (!run.entered) {
      run.entered = true;
      Notify(l, run.current, run.time, kEnter);
      if (!self) return;
    }
    const AnimatorState& state = layer.states[static_cast<size_t>(run.current)];
    const double length = LengthOf(l, run.current);
    const double before = run.time / length;
    run.time += static_cast<double>(deltaTime) * speed_ * state.speed;
    const double after = run.time / length;
    if (run.next >= 0) {
      const AnimatorState& next = layer.states[static_cast<size_t>(run.next)];
      run.nextTime += static_cast<double>(deltaTime) * speed_ * next.speed;
      // Both state clocks scale with speed, but the transition's own clock does not: a 0.3 s
      // transition takes 0.3 s of frame time at any speed.
      run.elapsed += deltaTime;
      Notify(l, run.current, run.time, kUpdate);
      Notify(l, run.next, run.nextTime, kUpdate);
      // An update callback may have destroyed the animator or called Play, which clears `next`;
      // the transition must not be completed then. The small tolerance keeps rounding in the
      // summed steps from costing an extra frame.
      if (self && run.next >= 0 && run.elapsed >= run.duration - 1e-6) {
        const int32_t old = run.current;
        const double oldTime = run.time;
        run.current = run.next;
        run.time = run.nextTime;
        run.next = -1;
        Notify(l, old, oldTime, kExit);
      }
      // No transitions are tested while one is running, nor in the step that completes it.
      continue;
    }
    Notify(l, run.current, run.time, kUpdate);
    // A callback that began a cross-fade takes precedence over the transitions tested below.
    if (!self || run.next >= 0) continue;
    const bool loop = Loops(state);
    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions come before the state's own, and the first that holds wins. One whose
    // destination is not on this layer is skipped.
    for (const auto* list : {&layer.anyStateTransitions, &state.transitions}) {
      for (const AnimatorStateTransition& t : *list) {
        if (chosen == nullptr && FindState(l, t.destinationState) >= 0 &&
            Holds(t, before, after, loop)) {
          chosen = &t;
        }
      }
    }
    if (chosen != nullptr) {
      // Consumed before Begin, so a trigger set again by an exit or enter callback survives for a
      // later step.
      Consume(*chosen);
      // The transition's duration is passed on as seconds, not as a fraction of the state's length
      // as in CrossFade, and the destination starts at 0.
      Begin(l, FindState(l, chosen->destinationState), chosen->duration, 0.0);
    }
  }
}

void AnimatorControllerParameter::DeclareFields(FieldTable& fields) {
  fields.Add("name", &AnimatorControllerParameter::name);
  fields.Add("type", &AnimatorControllerParameter::type);
  fields.Add("defaultFloat", &AnimatorControllerParameter::defaultFloat);
  fields.Add("defaultInt", &AnimatorControllerParameter::defaultInt);
  fields.Add("defaultBool", &AnimatorControllerParameter::defaultBool);
}

// Only these three members are offered as fields; motion, transitions and behaviours are not.
void AnimatorState::DeclareFields(FieldTable& fields) {
  fields.Add("name", &AnimatorState::name);
  fields.Add("tag", &AnimatorState::tag);
  fields.Add("speed", &AnimatorState::speed);
}

void AnimatorControllerLayer::DeclareFields(FieldTable& fields) {
  fields.Add("name", &AnimatorControllerLayer::name);
  fields.Add("states", &AnimatorControllerLayer::states);
  fields.Add("defaultState", &AnimatorControllerLayer::defaultState);
}

void AnimatorController::DeclareFields(FieldTable& fields) {
  fields.Add("name", &AnimatorController::name);
  fields.Add("parameters", &AnimatorController::parameters);
  fields.Add("layers", &AnimatorController::layers);
}

void Animator::DeclareFields(FieldTable& fields) {
  // Fills `controllerFields_`, not the running controller: the value takes effect in Awake, and
  // only if no controller has been assigned by then.
  fields.Add("controller", &Animator::controllerFields_);
  fields.Add("speed", &Animator::speed_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animator);
