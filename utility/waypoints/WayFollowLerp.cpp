/*
 * Moves the bound transform by a share of the remaining gap, so steps shrink near the target.
 */
#include "utility/waypoints/WayFollowLerp.h"

#include "platform/engine/core/Time.h"

namespace Brumel {

void WayFollowLerp::Init(engine::GameObject* goRef) {
  transform = goRef != nullptr ? goRef->transform() : nullptr;
  if (transform) return;
  Dispose();
  WarnMissing("a Transform");
}

void WayFollowLerp::UpdateFunction(const engine::Vector3& target, float speed) {
  engine::Transform* moved = transform.get();
  if (moved == nullptr) return;
  // At speed 2 and a 0.1 s frame, a gap of 10 becomes 8.
  moved->set_position(
      engine::Vector3::Lerp(moved->position(), target, speed * engine::Time::deltaTime()));
}

}  // namespace Brumel
