/*
 * Integrates gravity frame by frame from the velocity and start point that Bounce sets. The
 * tracked position stays 0.75 below the one given to the transform.
 */
#include "game/dungeon/flow/DroppableMover.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"

ENGINE_REGISTER_COMPONENT(DroppableMover);

void DroppableMover::DeclareFields(engine::FieldTable& fields) {
  fields.Add("gravity", &DroppableMover::gravity);
  fields.Add("collisionMask", &DroppableMover::collisionMask);
  fields.Add("velocity", &DroppableMover::velocity);
  fields.Add("position", &DroppableMover::position);
}

void DroppableMover::Bounce(const engine::Vector3& force) {
  velocity = force;
  position = transform()->position();
}

void DroppableMover::Update() {
  const float dt = engine::Time::deltaTime();
  // Velocity changes before the step: at gravity 10 and dt 0.1, an upward 5 becomes 4 and the step
  // rises 0.4.
  velocity.y -= gravity * dt;
  const engine::Vector3 step = velocity * dt;
  const float length = step.magnitude();
  // A zero step has no direction to cast along.
  if (length > 0.0f && engine::Physics::Raycast(position, step, length, collisionMask)) {
    set_enabled(false);
    return;
  }
  position += step;
  transform()->set_position(position + engine::Vector3(0.0f, 0.75f, 0.0f));
}
