#include "game/core/items/LootMath.h"

#include <cstddef>

#include "platform/base/DateTime.h"
#include "platform/engine/math/Random.h"

namespace Loot {

int32_t LootMath::GetDropRate(int32_t multiplier, std::vector<float>& rate) {
  // A private seed from the clock keeps loot from shifting, or being shifted by,
  // whatever else draws from the shared generator (level seeds above all).
  const engine::Random::State saved = engine::Random::state();
  const auto ticks = static_cast<uint64_t>(base::DateTime::UtcNow().Ticks());
  engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks)));

  if (rate.size() < 2) {
    engine::Random::set_state(saved);
    return 0;
  }

  const auto scale = static_cast<float>(multiplier);
  float sum = 0.0f;
  for (float& weight : rate) {
    weight *= scale;
    sum += weight;
  }

  const float draw = engine::Random::Range(0.0f, sum);
  int32_t picked = -1;
  float total = 0.0f;
  for (size_t i = 0; i < rate.size(); ++i) {
    total += rate[i];
    if (total >= draw) {
      picked = static_cast<int32_t>(i);
      break;
    }
  }

  engine::Random::set_state(saved);
  return picked;
}

int32_t LootMath::GetDropRate(std::vector<float>& rate) {
  return GetDropRate(1, rate);
}

}  // namespace Loot
