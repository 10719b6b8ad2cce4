/*
 * Moves the bound transform at a steady pace, whatever the distance left.
 */
#include "utility/waypoints/WayFollowMoveTowards.h"

#include "platform/engine/core/Time.h"

namespace Brumel {

void WayFollowMoveTowards::Init(engine::GameObject* goRef) {
  transform = goRef != nullptr ? goRef->transform() : nullptr;
  if (transform) return;
  Dispose();
  WarnMissing("a Transform");
}

void WayFollowMoveTowards::UpdateFunction(const engine::Vector3& target, float speed) {
  engine::Transform* moved = transform.get();
  if (moved == nullptr) return;
  // At speed 2 and a 0.1 s frame the step is at most 0.2, so a gap of 0.05 closes without
  // overshoot.
  moved->set_position(
      engine::Vector3::MoveTowards(moved->position(), target, speed * engine::Time::deltaTime()));
}

}  // namespace Brumel
