/*
 * Moves the object from the two input axes on each physics step, and does nothing without a
 * character controller.
 */
#include "game/combat/hero/MovementScript.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/CharacterController.h"

ENGINE_REGISTER_COMPONENT(MovementScript);

void MovementScript::DeclareFields(engine::FieldTable& fields) {
  fields.Add("speed", &MovementScript::speed);
}

void MovementScript::FixedUpdate() {
  auto* body = GetComponent<engine::CharacterController>();
  if (body == nullptr) return;
  const engine::Vector3 direction(engine::Input::GetAxis("Horizontal"), 0.0f,
                                  engine::Input::GetAxis("Vertical"));
  // Scaling by the step makes speed units per second: 6 * 1 * 0.02 s moves 0.12.
  body->Move(direction * speed * engine::Time::fixedDeltaTime());
}
