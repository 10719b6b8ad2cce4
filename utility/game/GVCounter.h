#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Brumel::GameInternal {

// One named counter of the game values registry.
class GVCounter final {
 public:
  GVCounter(std::string id, int32_t initialValue, uint16_t groupTag)
      : m_id(std::move(id)), m_initialValue(initialValue), m_groupTag(groupTag) {}

  const std::string& id() const { return m_id; }
  uint16_t groupTag() const { return m_groupTag; }
  int32_t value() const { return m_value; }
  void set_value(int32_t value) { m_value = value; }

  void Set(int32_t value) { m_value = value; }
  // Wraps on overflow, as the counter's arithmetic always has.
  void Add(int32_t value) {
    m_value = static_cast<int32_t>(static_cast<uint32_t>(m_value) + static_cast<uint32_t>(value));
  }
  void Reset() { m_value = m_initialValue; }
  // Group 0 reaches every counter.
  void Reset(uint16_t groupTag) {
    if (groupTag == 0 || groupTag == m_groupTag) Reset();
  }

  std::string ToString() const;

  std::string m_id;
  int32_t m_value = 0;
  int32_t m_initialValue;
  uint16_t m_groupTag;
};

}  // namespace Brumel::GameInternal
