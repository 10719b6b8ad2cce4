#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/media/AnimationClip.h"

namespace engine {

class Animator;
class FieldTable;

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int32_t defaultInt = 0;
  bool defaultBool = false;

  static void DeclareFields(FieldTable& fields);
};

enum class AnimatorConditionMode : int32_t {
  If = 1,  // a bool is true, a trigger is set
  IfNot = 2,
  Greater = 3,
  Less = 4,
  Equals = 6,
  NotEqual = 7,
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// A way out of a state: all conditions hold and, with an exit time, the source
// has reached that normalised time. It blends for `duration` seconds.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;
};

// What the state machine tells a state's behaviours.
struct AnimatorStateInfo {
  int32_t fullPathHash = 0;
  int32_t shortNameHash = 0;
  int32_t tagHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

// Code attached to a state of a controller; the animator makes one of each per
// state for itself.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo,
                            int32_t layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo,
                             int32_t layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo,
                           int32_t layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
};

// A state of a controller: its clip (whose length and wrap mode give the
// state's length and looping; a state without one lasts 1 s and does not loop).
struct AnimatorState {
  std::string name;
  std::string tag;
  std::shared_ptr<const AnimationClip> motion;
  float speed = 1.0f;
  std::vector<AnimatorStateTransition> transitions;
  std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;

  // Content files name a state and its speed; clips, transitions and behaviours come from code.
  static void DeclareFields(FieldTable& fields);
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::vector<AnimatorState> states;
  // The first state when empty.
  std::string defaultState;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  static void DeclareFields(FieldTable& fields);
};

// A state machine asset: plain data that templates fill in.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  static void DeclareFields(FieldTable& fields);
};

// Runs a controller's state machine once per frame on scaled time while enabled
// on an active object. Playing a state by name takes effect at once.
class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator, Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  Animator();
  Animator(const Animator& other);
  ~Animator() override;

  static int32_t StringToHash(std::string_view name);

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Starts every layer over in its default state, with the parameters' defaults.
  void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }

  // Unknown names log a warning; reads of them give the type's zero.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int32_t value);
  int32_t GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Layer -1 means the first layer that has the state. A normalised time of
  // minus infinity keeps the time of a state that is already current and
  // starts another from 0.
  void Play(std::string_view stateName, int32_t layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // Blends into the state over a share of the current state's length.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                 float normalizedTimeOffset = 0.0f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const;
  // The state being blended into, or an empty record when none is.
  AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layerIndex) const;
  bool IsInTransition(int32_t layerIndex) const;

  // The frame's step.
  void Advance(float deltaTime);

  // Takes the controller a content file gave, unless code has set one.
  void Awake() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int32_t i = 0;
    bool b = false;
  };
  struct LayerRun {
    int32_t current = -1;
    double time = 0.0;
    bool entered = false;
    int32_t next = -1;
    double nextTime = 0.0;
    double elapsed = 0.0;
    double duration = 0.0;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  };

  Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type);
  const Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
  int32_t FindState(int32_t layer, std::string_view name) const;
  bool Resolve(std::string_view stateName, int32_t& layer, int32_t& state, const char* call) const;
  AnimatorStateInfo Info(int32_t layer, int32_t state, double time) const;
  double LengthOf(int32_t layer, int32_t state) const;
  bool Holds(const AnimatorStateTransition& transition, double before, double after,
             bool loop) const;
  void Consume(const AnimatorStateTransition& transition);
  void Begin(int32_t layer, int32_t state, double duration, double startTime);
  void Notify(int32_t layer, int32_t state, double time, int which);
  void Reset();
  void Register();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::vector<LayerRun> layers_;
  float speed_ = 1.0f;
  // The controller a content file gives; it becomes the running one when the animator wakes.
  AnimatorController controllerFields_;
};

}  // namespace engine
