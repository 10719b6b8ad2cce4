#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "utility/waypoints/AbsWayFollowType.h"
#include "utility/waypoints/BWayPointDefiner.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Moves its own object from point to point along a walk of a path, with one of
// four interchangeable movement strategies.
class BWayPointFollow : public engine::Behaviour {
  ENGINE_COMPONENT(BWayPointFollow, engine::Behaviour)

 public:
  enum class FollowType : int32_t { MoveTowards = 0, Lerp = 1, SimpleRigid = 2, SimpleNavMesh = 3 };

  BWayPointFollow() = default;
  // A copy takes the settings; it makes its own walk and strategy when it wakes.
  BWayPointFollow(const BWayPointFollow& other)
      : engine::Behaviour(other),
        m_type(other.m_type),
        m_fixedUpdate(other.m_fixedUpdate),
        m_wayPointDefiner(other.m_wayPointDefiner),
        m_speed(other.m_speed),
        m_minGoalDistance(other.m_minGoalDistance) {}

  FollowType m_type = FollowType::MoveTowards;
  bool m_fixedUpdate = false;
  engine::Ref<BWayPointDefiner> m_wayPointDefiner;
  float m_speed = 1.0f;
  float m_minGoalDistance = 0.1f;

  // Disposes the present strategy and makes one of `type`, bound to this
  // object. A value that names no strategy binds the present one again.
  // `m_type` is left as it is.
  void ChangeFollowType(FollowType type);

  // The present goal, or none.
  engine::Transform* currentPoint() const;
  AbsWayFollowType* followType() const { return m_followType.get(); }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  void Step();

  std::optional<BWayPointPathEnumerator> m_currentPosition;
  std::unique_ptr<AbsWayFollowType> m_followType;
};

}  // namespace Brumel
