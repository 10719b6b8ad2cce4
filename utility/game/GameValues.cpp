/*
 * Holds named counters and the conditions that compare them with targets. Defining a property also
 * defines its counter if needed, and the two stay tied by a shared pointer, so a change made
 * through SetValue or AddValue shows at the condition's next test. Nothing is announced on a
 * change; achieved() and progress() read the counter when asked. The static functions share one
 * registry, made on first use.
 */
#include "utility/game/GameValues.h"

#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "utility/DebugU.h"

namespace Brumel::GameInternal {

std::string GVCounter::ToString() const {
  return "counter(" + m_id + ") [v:" + std::to_string(m_value) + "g:" + std::to_string(m_groupTag) +
         "]";
}

bool GVProperty::achieved() const {
  const int32_t value = m_counter->value();
  switch (m_achieveOpeation) {
    case Game::GVOperationType::GreaterThan:
      return value > m_achieveValue;
    case Game::GVOperationType::GreaterOrEqual:
      return value >= m_achieveValue;
    case Game::GVOperationType::LesserThan:
      return value < m_achieveValue;
    case Game::GVOperationType::LesserOrEqual:
      return value <= m_achieveValue;
    case Game::GVOperationType::EqualsTo:
      return value == m_achieveValue;
  }
  // Reached only when the stored operation is none of the listed values; such a condition never
  // holds.
  return false;
}

float GVProperty::progress() const {
  const float share = static_cast<float>(m_counter->value()) / static_cast<float>(m_achieveValue);
  if (share < 0.0f) return 0.0f;
  if (share > 1.0f) return 1.0f;
  return share;
}

}  // namespace Brumel::GameInternal

namespace Brumel::Game {

std::unique_ptr<GameValues> GameValues::m_instance;

namespace {
// The next instance() call makes an empty registry. Properties still held elsewhere, as by an
// achievement, keep their old counters alive, apart from any defined later under the same ids.
const engine::StaticsRegistration kReset{"GameValues", [] { GameValues::m_instance.reset(); }};
}  // namespace

GameValues* GameValues::instance() {
  if (!m_instance) m_instance = std::make_unique<GameValues>();
  return m_instance.get();
}

void GameValues::DefineCounter(const std::string& counterId, int32_t initialValue,
                               uint16_t groupTag) {
  GameValues* values = instance();
  // A repeated definition leaves the counter as it is: the new initial value and group are
  // ignored. This lets several properties share one counter.
  if (values->m_counters.contains(counterId)) {
    if (DebugU::enabled()) {
      engine::Debug::LogWarning("Unecessary DefineCounter called: Counter[" + counterId +
                                "] is already defines");
    }
    return;
  }
  values->m_counters.insert(
      counterId, std::make_shared<GameInternal::GVCounter>(counterId, initialValue, groupTag));
}

void GameValues::DefineProperty(const std::string& propertyId, const std::string& counterId,
                                int32_t initialValue, GVOperationType operation,
                                int32_t achieveValue, uint16_t groupTag) {
  // Comes first because the property takes its pointer from the counter map, where at() needs the
  // id to be present.
  DefineCounter(counterId, initialValue, groupTag);
  GameValues* values = instance();
  if (values->m_properties.contains(propertyId)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                propertyId);
  }
  values->m_properties.insert(
      propertyId, std::make_shared<GameInternal::GVProperty>(operation, achieveValue,
                                                             values->m_counters.at(counterId)));
}

GameValues::PropertyPtr GameValues::GetPropertie(const std::string& propertyId) {
  GameValues* values = instance();
  const auto found = values->m_properties.find(propertyId);
  if (found == values->m_properties.end()) {
    throw std::out_of_range("GProperty key[" + propertyId + "] was not found;");
  }
  return found->second;
}

// Keeps the order of the ids and any repeats; the first unknown id throws, and no list is
// returned.
std::vector<GameValues::PropertyPtr> GameValues::GetProperties(
    const std::vector<std::string>& propertyIds) {
  std::vector<PropertyPtr> properties;
  properties.reserve(propertyIds.size());
  for (const std::string& id : propertyIds) properties.push_back(GetPropertie(id));
  return properties;
}

bool GameValues::ContainsCounter(const std::string& counterId) {
  return instance()->m_counters.contains(counterId);
}

int32_t GameValues::GetValue(const std::string& counterId) {
  GameValues* values = instance();
  const auto found = values->m_counters.find(counterId);
  if (found == values->m_counters.end()) {
    throw std::out_of_range("GValue key[" + counterId + "] was not found;");
  }
  return found->second->value();
}

// Hands out a reference into the registry for the changing functions; it never creates a counter,
// so an unknown id throws.
GameInternal::GVCounter& GameValues::SetTarget(const std::string& counterId) {
  GameValues* values = instance();
  const auto found = values->m_counters.find(counterId);
  if (found == values->m_counters.end()) {
    throw std::out_of_range("GValues key[" + counterId + "] was not found;");
  }
  return *found->second;
}

void GameValues::SetValue(const std::string& counterId, int32_t value) {
  SetTarget(counterId).Set(value);
}

// An id listed twice is added to twice. An unknown id throws after the counters before it have
// already changed.
void GameValues::AddValue(int32_t value, const std::vector<std::string>& countersId) {
  for (const std::string& id : countersId) SetTarget(id).Add(value);
}

void GameValues::ResetValues(uint16_t groupTag) {
  for (auto& [id, counter] : instance()->m_counters) counter->Reset(groupTag);
}

void GameValues::ResetValues(const std::vector<std::string>& countersId) {
  for (const std::string& id : countersId) SetTarget(id).Reset();
}

// Ignores groups, with the same effect as ResetValues(0).
void GameValues::ResetAllValues() {
  for (auto& [id, counter] : instance()->m_counters) counter->Reset();
}

// Saves ids and current values only. Initial values and groups are not recorded, so the counters
// must be defined again before SetData can restore them.
std::vector<GameValues::GVValueData> GameValues::GetData() {
  std::vector<GVValueData> data;
  for (const auto& [id, counter] : instance()->m_counters) data.emplace_back(id, counter->value());
  return data;
}

// Counters without a record keep their value, and an unknown id throws with the earlier records
// already applied.
void GameValues::SetData(const std::vector<GVValueData>& data) {
  for (const GVValueData& record : data) SetValue(record.i, record.v);
}

std::string GameValues::ToString() {
  GameValues* values = instance();
  std::string text = "properties:[";
  std::size_t index = 0;
  for (const auto& [id, property] : values->m_properties) {
    text += id;
    text += ++index < values->m_properties.size() ? ", " : "]\ncounters:[";
  }
  index = 0;
  for (const auto& [id, counter] : values->m_counters) {
    text += counter->ToString();
    text += ++index < values->m_counters.size() ? ", " : "]";
  }
  return text;
}

}  // namespace Brumel::Game
