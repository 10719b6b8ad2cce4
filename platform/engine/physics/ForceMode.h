#pragma once

#include <cstdint>

namespace engine {

// How a rigid body takes a force: over the step as a force (scaled by the
// body's mass) or an acceleration, or at once as an impulse or a change of velocity.
enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
