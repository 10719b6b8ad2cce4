#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// What the scene loader plays over its work: "in" (forwards) before the old
// scene goes, "out" (backwards) once the new one is active. A subclass gives the
// two animations as routines.
class SceneLoaderTransition : public engine::Behaviour {
  ENGINE_COMPONENT(SceneLoaderTransition, engine::Behaviour)

 public:
  // Length of one animation, in seconds.
  float m_duration = 0.0f;

  virtual float duration() const { return m_duration; }
  virtual engine::Routine ForwardUpdate() = 0;
  virtual engine::Routine BackwardUpdate() = 0;
  virtual void PlayForward(std::function<void()> onFinish);
  virtual void PlayBackward(std::function<void()> onFinish);
  // Cancels what this transition was playing, finish action included, and plays anew.
  virtual void Play(bool forward, std::function<void()> onFinish);

  engine::Routine UpdateRoutine(bool forward, std::function<void()> onFinish);

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  SceneLoaderTransition() = default;
  SceneLoaderTransition(const SceneLoaderTransition&) = default;
};

}  // namespace Brumel
