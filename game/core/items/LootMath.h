#pragma once

#include <cstdint>
#include <vector>

namespace Loot {

// Weighted picks that leave the engine's shared random sequence as it was.
class LootMath final {
 public:
  LootMath() = delete;

  // Picks an index in proportion to the weights, with ties going to the earlier
  // entry: 0 for fewer than two entries, -1 when no entry's running total
  // reaches the draw. The weights are scaled by `multiplier` in place, in the
  // caller's array.
  static int32_t GetDropRate(int32_t multiplier, std::vector<float>& rate);
  static int32_t GetDropRate(std::vector<float>& rate);
};

}  // namespace Loot
