#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"

// Some game time after it starts, drops its object 1000 units out of the way and
// deactivates it with everything below it.
class HideAfterLoad : public engine::Behaviour {
  ENGINE_COMPONENT(HideAfterLoad, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // Scaled seconds, so a pause makes the wait longer.
  float waitTime = 1.0f;

  void Start() override { StartCoroutine(Hide()); }

 private:
  engine::Routine Hide();
};
