#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Brumel {

class VectorExtensions final {
 public:
  VectorExtensions() = delete;

  // True when the float sum of the components is not a number: one component is,
  // or infinities of both signs meet. A lone infinity is a number here.
  static bool isNaN(const engine::Vector2& vector);
  static bool isNaN(const engine::Vector3& vector);
  static bool isNaN(const engine::Vector4& vector);
};

}  // namespace Brumel
