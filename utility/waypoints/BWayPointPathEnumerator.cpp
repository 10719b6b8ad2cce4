/*
 * Walks the indices of a path without end, either wrapping round or turning back at the ends.
 * MoveNext must run once before Current gives a point, and that first call settles whether the
 * walk is empty for good.
 */
#include "utility/waypoints/BWayPointPathEnumerator.h"

#include <cstddef>

#include "utility/waypoints/BWayPointDefiner.h"

namespace Brumel {

BWayPointPathEnumerator::BWayPointPathEnumerator(const BWayPointDefiner* definer, int32_t index)
    : m_definer(const_cast<BWayPointDefiner*>(definer)), m_index(index) {}

bool BWayPointPathEnumerator::MoveNext() {
  if (m_empty) return false;
  const BWayPointDefiner* definer = m_definer.get();
  if (!m_started) {
    // The first call leaves m_index alone, so the starting point itself is visited.
    m_started = true;
    m_count = definer != nullptr ? static_cast<int32_t>(definer->wayPoints().size()) : 0;
    if (m_count < 2) {
      m_empty = true;
      return false;
    }
    m_direction = 1;
    return true;
  }
  const BWayPointDefiner::Type type =
      definer != nullptr ? definer->type() : BWayPointDefiner::Type::PingPong;
  // At least two points are certain here, so last is 1 or more and a turn at either end has a
  // neighbour to go to.
  const int32_t last = m_count - 1;
  switch (type) {
    case BWayPointDefiner::Type::ClosedWay:
      m_index = m_index < last ? m_index + 1 : 0;
      break;
    case BWayPointDefiner::Type::PingPong:
      // The ends set the direction and the points between follow it: three points give 0, 1, 2, 1,
      // 0, 1, where a closed way gives 0, 1, 2, 0.
      if (m_index <= 0) {
        m_direction = 1;
        m_index = m_index + 1;
      } else if (m_index < last) {
        m_index = m_index + m_direction;
      } else {
        m_direction = -1;
        m_index = m_index - 1;
      }
      break;
    default:
      break;
  }
  return true;
}

engine::Transform* BWayPointPathEnumerator::Current() const {
  if (!m_started || m_empty) return nullptr;
  const BWayPointDefiner* definer = m_definer.get();
  if (definer == nullptr) return nullptr;
  const auto& points = definer->wayPoints();
  // The path may have shrunk since the walk took its count.
  if (m_index < 0 || static_cast<size_t>(m_index) >= points.size()) return nullptr;
  return points[static_cast<size_t>(m_index)].get();
}

}  // namespace Brumel
