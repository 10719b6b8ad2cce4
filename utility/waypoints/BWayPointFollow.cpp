/*
 * Drives an object along a waypoint path by pairing a walk, which supplies the present goal, with
 * a strategy that does the moving. Awake sets up both, and Update or FixedUpdate, whichever
 * m_fixedUpdate selects, then runs Step. Step hands the goal to the strategy and advances the walk
 * once the object is close enough.
 */
#include "utility/waypoints/BWayPointFollow.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "utility/waypoints/WayFollowLerp.h"
#include "utility/waypoints/WayFollowMoveTowards.h"
#include "utility/waypoints/WayFollowSimpleNavMesh.h"
#include "utility/waypoints/WayFollowSimpleRigid.h"

namespace Brumel {

void BWayPointFollow::Awake() {
  const BWayPointDefiner* definer = m_wayPointDefiner.get();
  if (definer == nullptr) return;
  m_currentPosition = definer->GetPathEnumerator(0);
  // This first MoveNext only starts the walk, so Current is point 0 and not point 1. An empty walk
  // leaves the object in place and makes no strategy, which keeps Step idle.
  if (!m_currentPosition->MoveNext()) return;
  if (engine::Transform* first = m_currentPosition->Current()) {
    transform()->set_position(first->position());
  }
  ChangeFollowType(m_type);
}

void BWayPointFollow::ChangeFollowType(FollowType type) {
  // The old strategy lets go of its references before it is replaced. If the switch keeps it, the
  // Init below binds it afresh.
  if (m_followType) m_followType->Dispose();
  switch (type) {
    case FollowType::MoveTowards:
      m_followType = std::make_unique<WayFollowMoveTowards>();
      break;
    case FollowType::Lerp:
      m_followType = std::make_unique<WayFollowLerp>();
      break;
    case FollowType::SimpleRigid:
      m_followType = std::make_unique<WayFollowSimpleRigid>();
      break;
    case FollowType::SimpleNavMesh:
      m_followType = std::make_unique<WayFollowSimpleNavMesh>();
      break;
    default:
      break;
  }
  // With no strategy yet, a value that names none has nothing to bind.
  if (m_followType) m_followType->Init(gameObject());
}

engine::Transform* BWayPointFollow::currentPoint() const {
  return m_currentPosition ? m_currentPosition->Current() : nullptr;
}

void BWayPointFollow::Update() {
  if (!m_fixedUpdate) Step();
}

void BWayPointFollow::FixedUpdate() {
  if (m_fixedUpdate) Step();
}

void BWayPointFollow::Step() {
  engine::Transform* goal = currentPoint();
  if (goal == nullptr || !m_followType) return;
  const engine::Vector3 target = goal->position();
  m_followType->UpdateFunction(target, m_speed);
  // Distance is measured after the strategy has run, and one step passes at most one point. The
  // comparison is strict: with the default 0.1, a distance of 0.08 advances the walk and a limit
  // of 0 never would.
  if (engine::Vector3::Distance(transform()->position(), target) < m_minGoalDistance) {
    m_currentPosition->MoveNext();
  }
}

void BWayPointFollow::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_type", &BWayPointFollow::m_type);
  fields.Add("m_fixedUpdate", &BWayPointFollow::m_fixedUpdate);
  fields.Add("m_wayPointDefiner", &BWayPointFollow::m_wayPointDefiner);
  fields.Add("m_speed", &BWayPointFollow::m_speed);
  fields.Add("m_minGoalDistance", &BWayPointFollow::m_minGoalDistance);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::BWayPointFollow);
