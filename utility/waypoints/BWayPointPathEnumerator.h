#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace Brumel {

class BWayPointDefiner;

// An endless walk along a path, one point at a time: `MoveNext` steps, `Current`
// is the present point. The number of points is taken at the first step; the
// points themselves are read from the path as it stands at each step.
class BWayPointPathEnumerator {
 public:
  BWayPointPathEnumerator(const BWayPointDefiner* definer, int32_t index);

  // False only for an empty walk (no path, or fewer than two points).
  bool MoveNext();
  // The present point; none before the first step, for an empty walk, and for
  // a point the path no longer holds.
  engine::Transform* Current() const;

 private:
  engine::Ref<BWayPointDefiner> m_definer;
  int32_t m_index;
  int32_t m_count = 0;
  int32_t m_direction = 1;
  bool m_started = false;
  bool m_empty = false;
};

}  // namespace Brumel
