/*
 * Steers a rigid body by turning its transform a little each update and pushing the body along the
 * new heading, so it curves towards a target off to one side.
 */
#include "utility/waypoints/WayFollowSimpleRigid.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Quaternion.h"

namespace Brumel {

void WayFollowSimpleRigid::Init(engine::GameObject* goRef) {
  transform = goRef != nullptr ? goRef->transform() : nullptr;
  rigid = goRef != nullptr ? goRef->GetComponent<engine::Rigidbody>() : nullptr;
  if (transform && rigid) return;
  // Clears whichever of the two was found, so the strategy is never half bound.
  Dispose();
  WarnMissing("a Transform and a Rigidbody");
}

void WayFollowSimpleRigid::UpdateFunction(const engine::Vector3& target, float speed) {
  engine::Transform* moved = transform.get();
  engine::Rigidbody* body = rigid.get();
  if (moved == nullptr || body == nullptr) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 position = moved->position();
  const engine::Quaternion look = engine::Quaternion::LookRotation(target - position);
  moved->set_rotation(engine::Quaternion::Slerp(moved->rotation(), look, dt * 5.0f));
  // Keeping only the yaw holds forward level, so a higher or lower target causes no climb or dive.
  moved->set_rotation(engine::Quaternion::Euler(0.0f, moved->eulerAngles().y, 0.0f));
  body->MovePosition(position + moved->forward() * speed * dt);
}

}  // namespace Brumel
