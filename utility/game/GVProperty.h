#pragma once

#include <cstdint>
#include <memory>

#include "utility/game/GVCounter.h"
#include "utility/game/GVOperationType.h"

namespace Brumel::GameInternal {

// A condition on one counter: its value compared with a target.
class GVProperty {
 public:
  GVProperty(Game::GVOperationType operation, int32_t achieveValue,
             std::shared_ptr<GVCounter> counter)
      : m_achieveOpeation(operation), m_achieveValue(achieveValue), m_counter(std::move(counter)) {}
  virtual ~GVProperty() = default;

  bool achieved() const;
  // The value as a share of the target, clamped to 0..1.
  float progress() const;

  Game::GVOperationType m_achieveOpeation;
  int32_t m_achieveValue;
  std::shared_ptr<GVCounter> m_counter;
};

}  // namespace Brumel::GameInternal
