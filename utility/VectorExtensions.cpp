#include "utility/VectorExtensions.h"

#include <cmath>

namespace Brumel {

// The sums are made in float, left to right, so that they fall on the same
// side of overflow as they would on the device.

bool VectorExtensions::isNaN(const engine::Vector2& vector) {
  const float sum = vector.x + vector.y;
  return std::isnan(sum);
}

bool VectorExtensions::isNaN(const engine::Vector3& vector) {
  const float sum = vector.x + vector.y + vector.z;
  return std::isnan(sum);
}

bool VectorExtensions::isNaN(const engine::Vector4& vector) {
  const float sum = vector.x + vector.y + vector.z + vector.w;
  return std::isnan(sum);
}

}  // namespace Brumel
