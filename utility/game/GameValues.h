/*
 * Gives static access to a single registry of counters and of properties that point at them.
 * Callers define both first, then change counters by id and read conditions through the properties
 * they fetched. GVValueData carries counter values out through GetData and back through SetData.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "utility/game/GVCounter.h"
#include "utility/game/GVOperationType.h"
#include "utility/game/GVProperty.h"

namespace Brumel::Game {

// The one registry of named counters and of conditions on them. A missing id
// throws std::out_of_range, a property id defined twice std::invalid_argument.
class GameValues final {
 public:
  // The saving record of one counter.
  class GVValueData final {
   public:
    GVValueData() = default;
    GVValueData(std::string id, int32_t value) : i(std::move(id)), v(value) {}

    const std::string& counterId() const { return i; }
    int32_t counterValue() const { return v; }

    // The counter's id, by which SetData finds it again.
    std::string i;
    int32_t v = 0;
  };

  using CounterPtr = std::shared_ptr<GameInternal::GVCounter>;
  using PropertyPtr = std::shared_ptr<GameInternal::GVProperty>;

  static GameValues* instance();

  static void DefineCounter(const std::string& counterId, int32_t initialValue, uint16_t groupTag);
  // Also defines the counter when it is new; otherwise initialValue and groupTag have no effect.
  static void DefineProperty(const std::string& propertyId, const std::string& counterId,
                             int32_t initialValue, GVOperationType operation, int32_t achieveValue,
                             uint16_t groupTag);
  static PropertyPtr GetPropertie(const std::string& propertyId);
  static std::vector<PropertyPtr> GetProperties(const std::vector<std::string>& propertyIds);
  static bool ContainsCounter(const std::string& counterId);
  // Throws for an unknown id, so test with ContainsCounter when the counter may not exist.
  static int32_t GetValue(const std::string& counterId);
  static void SetValue(const std::string& counterId, int32_t value);
  static void AddValue(int32_t value, const std::vector<std::string>& countersId);
  // Group 0 resets every counter.
  static void ResetValues(uint16_t groupTag);
  // Resets the listed counters whatever their group.
  static void ResetValues(const std::vector<std::string>& countersId);
  static void ResetAllValues();
  static std::vector<GVValueData> GetData();
  static void SetData(const std::vector<GVValueData>& data);
  static std::string ToString();

  // Shared ownership, as each property holds its counter too and can outlive the registry.
  base::OrderedMap<std::string, CounterPtr> m_counters;
  base::OrderedMap<std::string, PropertyPtr> m_properties;

  // Empty until the first instance() call.
  static std::unique_ptr<GameValues> m_instance;

 private:
  static GameInternal::GVCounter& SetTarget(const std::string& counterId);
};

}  // namespace Brumel::Game
