/*
 * Follows the target in position only: the offset is in world axes and doesn't turn with it.
 */
#include "game/combat/hero/AttachCamera.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(AttachCamera);

void AttachCamera::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &AttachCamera::target);
  fields.Add("offset", &AttachCamera::offset);
}

void AttachCamera::FixedUpdate() {
  engine::Transform* followed = target.get();
  if (followed == nullptr) return;
  transform()->set_position(followed->position() + offset);
  // Aimed after the move, since the direction depends on the new position.
  transform()->LookAt(*followed);
}
