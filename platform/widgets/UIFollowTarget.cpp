#include "platform/widgets/UIFollowTarget.h"

void UIFollowTarget::LateUpdate() {
  if (engine::Transform* followed = target.get())
    transform()->set_position(followed->position() + offset);
}
