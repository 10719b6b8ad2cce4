#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Brumel {

// One line of a scene overlay, in world space. The runtime draws no editor
// view: a front end that shows one renders the lines components hand it.
struct SceneLine {
  engine::Vector3 from;
  engine::Vector3 to;
  engine::Color color;
};

}  // namespace Brumel
