#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// The runtime has no navigation mesh. This agent only holds what the game asks
// of one (its speed and where it is sent); it plans no path and moves nothing.
class NavMeshAgent : public engine::Behaviour {
  ENGINE_COMPONENT(NavMeshAgent, engine::Behaviour)

 public:
  float speed() const { return m_speed; }
  void set_speed(float value) { m_speed = value; }
  engine::Vector3 destination() const { return m_destination; }
  void set_destination(const engine::Vector3& value) { m_destination = value; }
  bool SetDestination(const engine::Vector3& target) {
    m_destination = target;
    return true;
  }

  static void DeclareFields(engine::FieldTable& fields);

 private:
  float m_speed = 3.5f;
  engine::Vector3 m_destination = engine::Vector3::zero();
};

}  // namespace Brumel
