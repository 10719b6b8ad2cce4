#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utility/game/GVProperty.h"

namespace Brumel::Game {

// A named set of conditions, achieved once all of them hold.
class GAAchievement {
 public:
  using PropertyPtr = std::shared_ptr<GameInternal::GVProperty>;

  GAAchievement(std::string id, std::string name, std::string description, uint16_t groupTag,
                std::vector<PropertyPtr> properties);
  GAAchievement(std::string id, std::string otherId, std::string name, std::string description,
                uint16_t groupTag, std::vector<PropertyPtr> properties);
  virtual ~GAAchievement() = default;

  const std::string& id() const { return m_id; }
  const std::string& otherId() const { return m_otherId; }
  const std::string& name() const { return m_name; }
  const std::string& description() const { return m_description; }
  uint16_t groupTag() const { return m_groupTag; }
  const std::vector<PropertyPtr>& properties() const { return m_properties; }
  bool achieved() const { return m_achieved; }

  // True only at the check that completes it; the conditions are tested in
  // order and the first that fails ends the test.
  bool CheckAchieved();
  void SetAchieved(bool value) { m_achieved = value; }
  // The mean progress of the conditions (NaN without any).
  float GetProgress() const;
  std::string ToString() const;

  std::string m_id;
  std::string m_otherId;
  std::string m_name;
  std::string m_description;
  uint16_t m_groupTag;
  std::vector<PropertyPtr> m_properties;
  bool m_achieved = false;
};

}  // namespace Brumel::Game
