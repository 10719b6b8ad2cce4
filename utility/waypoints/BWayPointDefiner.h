#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "utility/waypoints/BWayPointPathEnumerator.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// A path of scene points, in order, and how a walk goes on at its ends.
class BWayPointDefiner : public engine::Behaviour {
  ENGINE_COMPONENT(BWayPointDefiner, engine::Behaviour)

 public:
  enum class Type : int32_t { PingPong = 0, ClosedWay = 1 };

  Type type() const { return m_type; }
  void set_type(Type value) { m_type = value; }
  const std::vector<engine::Ref<engine::Transform>>& wayPoints() const { return m_wayPoints; }
  void set_wayPoints(std::vector<engine::Ref<engine::Transform>> value) {
    m_wayPoints = std::move(value);
  }

  // A new walk that starts at point `index`.
  BWayPointPathEnumerator GetPathEnumerator(int32_t index) const {
    return BWayPointPathEnumerator(this, index);
  }

  static void DeclareFields(engine::FieldTable& fields);

 private:
  Type m_type = Type::PingPong;
  std::vector<engine::Ref<engine::Transform>> m_wayPoints;
};

}  // namespace Brumel
