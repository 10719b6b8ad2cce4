#pragma once

#include <cstdint>
#include <functional>

#include "utility/ActionExtensions.h"

namespace Brumel {

// Whether an amount covers a price, and what is left.
class Monetary final {
 public:
  Monetary() = delete;

  static bool SuficientAmount(int32_t price, int32_t value) { return value >= price; }
  static bool SuficientAmount(float price, float value) { return value >= price; }
  static void SuficientAmount(int32_t price, int32_t value,
                              const std::function<void(bool)>& onCheck) {
    ActionExtensions::Fire(onCheck, value >= price);
  }
  static void SuficientAmount(float price, float value, const std::function<void(bool)>& onCheck) {
    ActionExtensions::Fire(onCheck, value >= price);
  }

  // Wraps on overflow rather than invoking undefined behaviour.
  static int32_t CalcChange(int32_t price, int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(price));
  }
  static float CalcChange(float price, float value) { return value - price; }
};

}  // namespace Brumel
