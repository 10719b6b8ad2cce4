#pragma once

#include "utility/debug/FieldAttribute.h"

// Marks a numeric field whose editor shows a range between two limits.
class MinMaxRangeAttribute final : public Brumel::FieldAttribute {
 public:
  MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}

  float minLimit;
  float maxLimit;
};
