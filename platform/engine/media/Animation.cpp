/*
 * Plays named clips on a component and sends the events that playback passes. Each clip is wrapped
 * in a state holding its time, weight and fade; Play, CrossFade and the queued variants all lead
 * to Start, which changes states but does not advance time. A per-runtime list steps the active
 * players, and Advance moves the states, collects events and collider switches, starts queued
 * clips, applies the switches and sends the messages last. That order matters, because a message
 * handler may change or destroy the player.
 */
#include "platform/engine/media/Animation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

namespace {

// Every clip player of the runtime, in creation order.
struct AnimationPlayers {
  // Subscribes one handler for the whole list. The handler looks the service up when it runs and
  // so keeps no pointer to this object.
  AnimationPlayers() {
    Runtime::Current().animationHandlers().push_back(
        [] { Runtime::Current().Service<AnimationPlayers>().Step(); });
  }

  // Handlers run by Advance may create players, which append to the list. The loop therefore uses
  // indices, which survive a reallocation, and a count taken beforehand, so newcomers wait for the
  // next step. Null entries are erased only afterwards, so that no index shifts during the loop.
  void Step() {
    const float delta = Time::deltaTime();
    const size_t count = players.size();
    for (size_t i = 0; i < count; ++i) {
      Animation* player = players[i].get();
      if (player != nullptr && player->isActiveAndEnabled()) player->Advance(delta);
    }
    std::erase_if(players, [](const Ref<Animation>& ref) { return !ref; });
  }

  std::vector<Ref<Animation>> players;
};

// A pass over a large number of loops in one frame (a tiny clip, a huge step)
// sends the events of this many passes at most.
constexpr int kMaxPassesPerFrame = 1000;

struct Due {
  const AnimationEvent* event;
};

// Events passed when clip time runs from `from` to `to`: the start is included,
// the end only where playback reaches an end of the clip.
void Passed(const std::vector<AnimationEvent>& events, double from, double to, bool endReached,
            bool startIncluded, std::vector<const AnimationEvent*>& out) {
  if (from == to) return;
  if (to > from) {
    // Events are taken in stored order here and in reverse order when time runs backwards, so they
    // come out in playing order only if the list is sorted by time.
    for (const AnimationEvent& e : events) {
      const double t = e.time;
      // The half-open range hands boundary events to the next pass: from 0.2 to 0.5, an event at
      // 0.5 is left out and is taken by the pass that starts at 0.5. At a clip end endReached
      // closes the range.
      if ((t > from || (startIncluded && t == from)) && (t < to || (endReached && t == to))) {
        out.push_back(&e);
      }
    }
  } else {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      const double t = it->time;
      if ((t < from || (startIncluded && t == from)) && (t > to || (endReached && t == to))) {
        out.push_back(&*it);
      }
    }
  }
}

// Events passed by a looping or ping-pong clip between two unbounded times.
void PassedRepeating(const std::vector<AnimationEvent>& events, double from, double to,
                     double length, bool pingPong, std::vector<const AnimationEvent*>& out) {
  // length must be above zero, as it is divided by below; Advance checks this before calling.
  const bool forward = to > from;
  double u = from;
  // In ping-pong every turning point was already reached by the pass before it.
  const auto startIncluded = [&](double at) {
    // A plain loop always includes the start, since time 0 of a new cycle is a different point of
    // the clip from the end of the last. In ping-pong both passes meet at the same point, so its
    // events would be sent twice.
    return !pingPong || at == 0.0 || std::fmod(at, length) != 0.0;
  };
  // Reaching the limit drops only the remaining events; Advance has already set the state's time
  // to its full target.
  for (int pass = 0; pass < kMaxPassesPerFrame && (forward ? u < to : u > to); ++pass) {
    // Index of the cycle to walk through. On a boundary the direction decides: with length 1 and u
    // = 2, forward gives cycle 2 and backward gives cycle 1.
    const double k = forward ? std::floor(u / length) : std::ceil(u / length) - 1.0;
    const double cycleStart = k * length;
    const double cycleEnd = cycleStart + length;
    // Stops at the cycle's edge or at the target, whichever comes first, so each pass stays within
    // one cycle.
    const double q = forward ? std::min(to, cycleEnd) : std::max(to, cycleStart);
    const bool endReached = forward ? q >= cycleEnd : q <= cycleStart;
    const double p = u - cycleStart;
    const double qLocal = q - cycleStart;
    // Odd cycles of a ping-pong run backwards. fabs is needed because fmod of a negative odd index
    // gives -1.
    const bool reversed = pingPong && std::fmod(std::fabs(k), 2.0) == 1.0;
    if (reversed) {
      // Mirrors the local times: with length 2, running from 2.5 to 3 is cycle 1 with local times
      // 0.5 to 1, so the clip is passed from 1.5 back to 1.
      Passed(events, length - p, length - qLocal, endReached, startIncluded(u), out);
    } else {
      Passed(events, p, qLocal, endReached, startIncluded(u), out);
    }
    u = q;
  }
}

}  // namespace

Animation::Animation() {
  Register();
}

// Each state is duplicated, so that playing or fading the copy leaves the original alone. Queue
// entries can be copied as they are, because they name their state and are looked up in the copy's
// own list.
Animation::Animation(const Animation& other)
    : Behaviour(other), wrapMode_(other.wrapMode_), clips_(other.clips_) {
  for (const auto& state : other.states_)
    states_.push_back(std::make_unique<AnimationState>(*state));
  queue_ = other.queue_;
  Register();
}

// Turns the clips given by content into states. A name that already has a state is skipped, so of
// two clips with one name the first wins, whereas AddClip replaces.
void Animation::Awake() {
  // A copy already holds the states of its original's clips, perhaps mid-play.
  for (const AnimationClip& clip : clips_) {
    if (GetState(clip.name) == nullptr) AddClip(std::make_shared<const AnimationClip>(clip));
  }
}

// A component created while there is no current runtime is not listed, so Step does not advance
// it.
void Animation::Register() {
  if (Runtime* runtime = Runtime::TryCurrent()) {
    runtime->Service<AnimationPlayers>().players.emplace_back(this);
  }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (clip == nullptr) {
    Debug::LogError("Animation.AddClip: the clip is missing", this);
    return;
  }
  std::string name = clip->name;
  AddClip(std::move(clip), std::move(name));
}

// A state of the same name is replaced in its slot and destroyed with its play position, so
// pointers obtained earlier from GetState or states() must not be used afterwards.
void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string newName) {
  if (clip == nullptr) {
    Debug::LogError("Animation.AddClip: the clip is missing", this);
    return;
  }
  auto state = std::make_unique<AnimationState>(std::move(clip), std::move(newName));
  for (auto& existing : states_) {
    if (existing->name() == state->name()) {
      existing = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

// Queue entries go too, so nothing queued refers to the removed name. clips_ is untouched, so a
// clip removed before Awake is added again there.
void Animation::RemoveClip(std::string_view name) {
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
  std::erase_if(states_,
                [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& state : states_) {
    if (state->name() == name) return state.get();
  }
  return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
  std::vector<AnimationState*> all;
  for (const auto& state : states_) all.push_back(state.get());
  return all;
}

AnimationState* Animation::Find(std::string_view name, const char* call) const {
  AnimationState* state = GetState(name);
  if (state == nullptr) {
    Debug::LogWarning(std::string(call) + ": the animation state " + std::string(name) +
                          " could not be played because it couldn't be found!",
                      this);
  }
  return state;
}

// The state's own mode comes first, then the component's, and Once when both are Default.
WrapMode Animation::Resolve(const AnimationState& state) const {
  if (state.wrapMode_ != WrapMode::Default) return state.wrapMode_;
  return wrapMode_ != WrapMode::Default ? wrapMode_ : WrapMode::Once;
}

// Tells the queue whether a state still holds up its layer. A disabled state counts as done, an
// enabled repeating one never does, and a backward one is done at 0 rather than at its length.
bool Animation::Done(const AnimationState& state) const {
  if (!state.enabled_) return true;
  const WrapMode mode = Resolve(state);
  if (mode == WrapMode::Loop || mode == WrapMode::PingPong) return false;
  return state.speed_ >= 0.0f ? state.time_ >= state.length() : state.time_ <= 0.0f;
}

// Start does not rewind, so resetting the time here is what lets a later Play begin at 0.
void Animation::StopState(AnimationState& state) {
  state.enabled_ = false;
  state.time_ = 0.0f;
  state.weight_ = 0.0f;
  state.fading_ = false;
  state.stopWhenFaded_ = false;
}

// Shared by every way of starting a clip. Other states are affected if they are on the target's
// layer, or on any layer with StopAll. The target's time is left alone, so playing a running clip
// again continues from where it is.
void Animation::Start(AnimationState& target, float fadeLength, PlayMode mode, bool dropQueued) {
  const int32_t layer = target.layer_;
  const auto affected = [&](const AnimationState& other) {
    return &other != &target && (mode == PlayMode::StopAll || other.layer_ == layer);
  };
  // Play and CrossFade cancel what was waiting; starts made from the queue pass false, or each
  // would throw away its successors.
  if (dropQueued) {
    std::erase_if(queue_, [&](const Queued& q) {
      const AnimationState* s = GetState(q.name);
      return s == nullptr || mode == PlayMode::StopAll || s->layer_ == layer;
    });
  }
  if (fadeLength <= 0.0f) {
    for (auto& other : states_) {
      if (affected(*other)) StopState(*other);
    }
    target.enabled_ = true;
    target.weight_ = 1.0f;
    target.fading_ = false;
    target.stopWhenFaded_ = false;
    return;
  }
  for (auto& other : states_) {
    if (!affected(*other) || !other->enabled_) continue;
    other->fading_ = true;
    // Starting from the present weight keeps an interrupted fade from jumping: a state at 0.6 goes
    // from 0.6 down to 0.
    other->fadeFrom_ = other->weight_;
    other->fadeTo_ = 0.0f;
    other->fadeLength_ = fadeLength;
    other->fadeElapsed_ = 0.0f;
    other->stopWhenFaded_ = true;
  }
  // A stopped target fades in from 0, while one still playing, even if fading out, rises from its
  // present weight.
  if (!target.enabled_) target.weight_ = 0.0f;
  target.enabled_ = true;
  target.fading_ = true;
  target.fadeFrom_ = target.weight_;
  target.fadeTo_ = 1.0f;
  target.fadeLength_ = fadeLength;
  target.fadeElapsed_ = 0.0f;
  // Cancels the stop left over from an earlier fade-out, which would otherwise still be marked on
  // the target.
  target.stopWhenFaded_ = false;
}

bool Animation::Play(std::string_view name, PlayMode mode) {
  AnimationState* state = Find(name, "Animation.Play");
  if (state == nullptr) return false;
  Start(*state, 0.0f, mode, true);
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  AnimationState* state = Find(name, "Animation.CrossFade");
  if (state != nullptr) Start(*state, fadeLength, mode, true);
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
  return CrossFadeQueued(name, 0.0f, queue, mode);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
  AnimationState* state = Find(name, "Animation.PlayQueued");
  if (state == nullptr) return nullptr;
  // Unlike Play, this rewinds the clip and keeps the queue.
  if (queue == QueueMode::PlayNow) {
    state->time_ = 0.0f;
    Start(*state, fadeLength, mode, false);
  } else {
    // Stores the name rather than a pointer, so the state may be replaced or removed before its
    // turn comes.
    queue_.push_back({std::string(name), fadeLength, mode});
  }
  return state;
}

// Starts each entry once the other states on its layer are done. A blocked entry is stepped over,
// so it does not hold up entries for other layers; entries whose state is gone are dropped. The
// loop ends because every restart has removed an entry.
void Animation::StartQueued() {
  for (size_t i = 0; i < queue_.size();) {
    AnimationState* state = GetState(queue_[i].name);
    if (state == nullptr) {
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const bool othersDone = std::all_of(states_.begin(), states_.end(), [&](const auto& other) {
      return other.get() == state || other->layer_ != state->layer_ || Done(*other);
    });
    if (!othersDone) {
      ++i;
      continue;
    }
    // Copied before the erase, which would destroy the element still needed below.
    const Queued entry = queue_[i];
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
    state->time_ = 0.0f;
    Start(*state, entry.fadeLength, entry.mode, false);
    // What follows in the queue now waits for this one.
    i = 0;
  }
}

void Animation::Stop() {
  for (auto& state : states_) StopState(*state);
  queue_.clear();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) StopState(*state);
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

// Only the time changes: playing clips go on from 0, and weights, fades and the queue stay as they
// are.
void Animation::Rewind() {
  for (auto& state : states_) state->time_ = 0.0f;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = GetState(name)) state->time_ = 0.0f;
}

// True as well for a clip that is fading out or held on its last frame, since both stay enabled; a
// clip that is only queued does not count.
bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state != nullptr && state->enabled_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const std::unique_ptr<AnimationState>& s) { return s->enabled_; });
}

void Animation::Advance(float deltaTime) {
  StartQueued();
  // Holds copies, because a handler may remove the state or clip that owns the original events.
  // The pointers in passed are used only within one turn of the loop below.
  std::vector<AnimationEvent> due;
  std::vector<const AnimationEvent*> passed;
  std::vector<std::pair<const AnimationColliderTrack*, bool>> switches;
  for (auto& owned : states_) {
    AnimationState& state = *owned;
    if (!state.enabled_) continue;
    const WrapMode mode = Resolve(state);
    const double length = state.length();
    const double from = state.time_;
    const double to = from + static_cast<double>(deltaTime) * state.speed_;
    passed.clear();
    bool ended = false;
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
      // Repeating clips keep an unbounded time that counts whole cycles; the place within the clip
      // is worked out where it is needed.
      state.time_ = static_cast<float>(to);
      if (length > 0.0)
        PassedRepeating(state.events_, from, to, length, mode == WrapMode::PingPong, passed);
    } else {
      // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
      const double clamped = std::clamp(to, 0.0, std::max(length, 0.0));
      const bool atEnd = state.speed_ >= 0.0f ? clamped >= length : clamped <= 0.0;
      const double start = std::clamp(from, 0.0, std::max(length, 0.0));
      // A clip held on its last frame passes nothing more.
      if (clamped != start) Passed(state.events_, start, clamped, atEnd, true, passed);
      state.time_ = static_cast<float>(clamped);
      // A step that moves no time, because the delta or the speed is 0, does not end a clip that
      // rests on its end.
      ended = atEnd && mode == WrapMode::Once && deltaTime * state.speed_ != 0.0f;
    }
    for (const AnimationEvent* e : passed) due.push_back(*e);
    if (state.clip_ != nullptr && !state.clip_->colliderTracks.empty()) {
      float at = state.time_;
      if (length > 0.0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong)) {
        double local = std::fmod(static_cast<double>(state.time_), length);
        // fmod keeps the sign of the time: with length 2, time -0.5 gives -0.5 and becomes 1.5.
        if (local < 0.0) local += length;
        const auto pass = static_cast<int64_t>(std::floor(state.time_ / length));
        // Tests against 0 because the remainder of a negative odd pass is -1. With length 2, time
        // 2.5 is pass 1 with local 0.5, mirrored to 1.5.
        if (mode == WrapMode::PingPong && pass % 2 != 0) local = length - local;
        at = static_cast<float>(local);
      }
      for (const AnimationColliderTrack& track : state.clip_->colliderTracks) {
        // A track with no key yet at this time adds nothing, leaving its colliders as they are.
        // The state's weight plays no part.
        if (std::optional<bool> value = track.Sample(at)) switches.push_back({&track, *value});
      }
    }
    if (state.fading_) {
      state.fadeElapsed_ += deltaTime;
      // The small margin lets accumulated rounding finish the fade on the expected frame. Start
      // only begins fades longer than 0, so the division below has a positive divisor.
      if (state.fadeElapsed_ >= state.fadeLength_ - 1e-6f) {
        state.fading_ = false;
        state.weight_ = state.fadeTo_;
        if (state.stopWhenFaded_ && state.weight_ <= 0.0f) ended = true;
      } else {
        state.weight_ = state.fadeFrom_ + (state.fadeTo_ - state.fadeFrom_) *
                                              (state.fadeElapsed_ / state.fadeLength_);
      }
    }
    // Stopping resets the time to 0, so it waits until the collider tracks have been sampled at
    // the final position.
    if (ended) StopState(state);
  }
  // A clip that ended in this step is followed at once by its queued successor, which starts at 0
  // and first moves in the next step.
  StartQueued();
  // Applied in every step, so values set elsewhere are overwritten while the clip plays. Where two
  // tracks name the same object, the later one wins.
  for (const auto& [track, enabled] : switches) {
    Transform* target = track->path.empty() ? transform() : transform()->Find(track->path);
    if (target == nullptr) continue;
    for (Collider* collider : target->gameObject()->GetComponents<Collider>()) {
      collider->set_enabled(enabled);
    }
  }

  // Handlers may play, stop, or destroy this very object.
  const Ref<Animation> self(this);
  for (AnimationEvent& e : due) {
    // Checked before each event, as the previous handler may have destroyed or disabled the
    // player; the remaining events are then dropped. self is tested first, since the other call
    // needs a living object.
    if (!self || !isActiveAndEnabled()) return;
    GameObject* go = gameObject();
    switch (e.argument) {
      case AnimationEventArgument::None:
        go->SendMessage(e.functionName, SendMessageOptions::DontRequireReceiver);
        break;
      case AnimationEventArgument::Float:
        go->SendMessage(e.functionName, e.floatParameter, SendMessageOptions::DontRequireReceiver);
        break;
      case AnimationEventArgument::Int:
        go->SendMessage(e.functionName, e.intParameter, SendMessageOptions::DontRequireReceiver);
        break;
      case AnimationEventArgument::String:
        go->SendMessage(e.functionName, e.stringParameter, SendMessageOptions::DontRequireReceiver);
        break;
    }
  }
}

void AnimationEvent::DeclareFields(FieldTable& fields) {
  fields.Add("time", &AnimationEvent::time);
  fields.Add("functionName", &AnimationEvent::functionName);
  fields.Add("argument", &AnimationEvent::argument);
  fields.Add("floatParameter", &AnimationEvent::floatParameter);
  fields.Add("intParameter", &AnimationEvent::intParameter);
  fields.Add("stringParameter", &AnimationEvent::stringParameter);
}

void AnimationColliderKey::DeclareFields(FieldTable& fields) {
  fields.Add("time", &AnimationColliderKey::time);
  fields.Add("enabled", &AnimationColliderKey::enabled);
}

// Finds the latest key at or before time, whatever order the keys are in; on equal times the later
// listed one wins. With keys 0 = true and 1 = false, 0.5 gives true and 1 gives false. Before the
// first key the result is empty.
std::optional<bool> AnimationColliderTrack::Sample(float time) const {
  std::optional<bool> value;
  float latest = 0.0f;
  for (const AnimationColliderKey& key : keys) {
    if (key.time > time) continue;
    if (!value || key.time >= latest) {
      value = key.enabled;
      latest = key.time;
    }
  }
  return value;
}

void AnimationColliderTrack::DeclareFields(FieldTable& fields) {
  fields.Add("path", &AnimationColliderTrack::path);
  fields.Add("keys", &AnimationColliderTrack::keys);
}

void AnimationClip::DeclareFields(FieldTable& fields) {
  fields.Add("name", &AnimationClip::name);
  fields.Add("length", &AnimationClip::length);
  fields.Add("wrapMode", &AnimationClip::wrapMode);
  fields.Add("events", &AnimationClip::events);
  fields.Add("colliderTracks", &AnimationClip::colliderTracks);
}

// Content supplies only the mode and the clips; the states that play them are built by Awake.
void Animation::DeclareFields(FieldTable& fields) {
  fields.Add("wrapMode", &Animation::wrapMode_);
  fields.Add("clips", &Animation::clips_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animation);
