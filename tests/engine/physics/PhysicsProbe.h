#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ControllerColliderHit.h"
#include "tests/support/RuntimeFixture.h"

namespace physics_test {

// Every physics hook any probe received, as "object.Hook(other object)".
std::vector<std::string>& Events();

// Writes the trigger and controller hooks it receives to Events().
class PhysicsProbe : public engine::Behaviour {
  ENGINE_COMPONENT(PhysicsProbe, engine::Behaviour)

 public:
  std::function<void(engine::Collider*)> onEnter;

  void OnTriggerEnter(engine::Collider* other) override {
    Note("Enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(engine::Collider* other) override { Note("Stay", other); }
  void OnTriggerExit(engine::Collider* other) override { Note("Exit", other); }
  void OnControllerColliderHit(engine::ControllerColliderHit* hit) override {
    Note("Hit", hit->collider());
  }

 private:
  void Note(const char* hook, engine::Collider* other) {
    Events().push_back(name() + "." + hook + "(" + other->gameObject()->name() + ")");
  }
};

// A fresh runtime per test, with physics-step helpers.
class PhysicsFixture : public testing_support::RuntimeFixture {
 protected:
  PhysicsFixture() { Events().clear(); }
  // Frames of exactly one physics step each.
  void PhysicsSteps(int steps) { StepFrames(steps, 0.02); }
  // Events since the last call.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> taken = std::move(Events());
    Events().clear();
    return taken;
  }
};

}  // namespace physics_test
