#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace engine {

class Collider;
class ControllerColliderHit;

// A component with an enabled flag, the lifecycle hooks, routines and delayed
// invokes. Game behaviours derive from it.
class Behaviour : public Component {
  ENGINE_COMPONENT(Behaviour, Component)

 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Routines belong to this behaviour; they run to their first wait inside the
  // call, and stop for good when the object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  RoutineHandle StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(RoutineHandle routine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Calls the handler of that name (from the class's message table) after
  // `delay` scaled seconds, and then every `repeatRate` seconds when repeating.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // The hooks. Each runs inside a guard: an exception ends only that call.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
  virtual void OnControllerColliderHit(ControllerColliderHit* hit) { (void)hit; }
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  // The pointer (the mouse, or a touch on a phone) came onto a collider of this
  // object, as seen through the main camera.
  virtual void OnMouseEnter() {}
  // Around the rendering of a camera on this object, in the draw pass.
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  // In the editor only, where the scene view draws; see engine::Gizmos.
  virtual void OnDrawGizmos() {}

  // "Start" is also a message, so that code can restart a behaviour's start.
  static void DeclareMessages(MessageTable& table);

 protected:
  Behaviour() { AddKind(RuntimeKind::Behaviour); }
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class Runtime;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  size_t listIndex_ = 0;
};

}  // namespace engine
