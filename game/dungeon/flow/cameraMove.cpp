/*
 * Adds mouse movement to two running angles, rebuilds the rotation from them each frame, and then
 * moves along the axes of that new rotation.
 */
#include "game/dungeon/flow/cameraMove.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Quaternion.h"

ENGINE_REGISTER_COMPONENT(cameraMove);

void cameraMove::DeclareFields(engine::FieldTable& fields) {
  fields.Add("rSpeed", &cameraMove::rSpeed);
  fields.Add("mSpeed", &cameraMove::mSpeed);
  fields.Add("X", &cameraMove::X);
  fields.Add("Y", &cameraMove::Y);
}

void cameraMove::Update() {
  using engine::Input;
  using engine::Quaternion;
  using engine::Vector3;
  // At the default rSpeed of 3, an axis reading of 0.5 adds 1.5 degrees.
  X += Input::GetAxis("Mouse X") * rSpeed;
  Y += Input::GetAxis("Mouse Y") * rSpeed;
  engine::Transform* t = transform();
  t->set_localRotation(Quaternion::AngleAxis(X, Vector3::up()));
  // Multiplying on the right applies the pitch about the already turned left axis, which keeps
  // roll out of the view.
  t->set_localRotation(t->localRotation() * Quaternion::AngleAxis(Y, Vector3::left()));
  const float dt = engine::Time::deltaTime();
  // At mSpeed 20, a full axis and a frame of 0.02 seconds move the camera 0.4 units.
  t->set_position(t->position() + t->forward() * mSpeed * Input::GetAxis("Vertical") * dt);
  t->set_position(t->position() + t->right() * mSpeed * Input::GetAxis("Horizontal") * dt);
}
