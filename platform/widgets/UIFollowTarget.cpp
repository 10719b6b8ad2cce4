/*
 * Sets the object's world position from the target's in LateUpdate; the offset is added along
 * world axes, so the target's rotation does not turn it.
 */
#include "platform/widgets/UIFollowTarget.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

void UIFollowTarget::LateUpdate() {
  if (engine::Transform* followed = target.get())
    transform()->set_position(followed->position() + offset);
}

void UIFollowTarget::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &UIFollowTarget::target);
  fields.Add("offset", &UIFollowTarget::offset);
}

ENGINE_REGISTER_COMPONENT(UIFollowTarget);
