#include "utility/timers/GameTimer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/core/Log.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "utility/ActionExtensions.h"
#include "utility/DebugU.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"
#include "utility/time/DateTimeServerU.h"

namespace Brumel::Game {

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;

// The value arithmetic wraps as 32-bit ints do on the device.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string ClassName() {
  return ObjectExtensions::GetClassLogPrefix<GameTimer>(EnclosingType::None);
}

// The stamp is saved in ISO 8601 with its zone, which reads back the same
// whatever language or region the device is set to.
std::string StampText(DateTime stamp) {
  return DateTime::SpecifyKind(stamp, DateTimeKind::Utc).ToString("o");
}

// Also reads the general date form that earlier versions saved: a UTC moment
// written without a zone.
bool ReadStamp(const std::string& text, DateTime& stamp) {
  DateTime parsed;
  if (!DateTime::TryParse(text, parsed, base::DateTimeStyles::RoundtripKind)) return false;
  stamp = parsed.Kind() == DateTimeKind::Local ? parsed.ToUniversalTime()
                                               : DateTime::SpecifyKind(parsed, DateTimeKind::Utc);
  return true;
}

}  // namespace

GameTimer* GameTimer::Init(const std::string& id, base::TimeSpan interval, int32_t maxValue,
                           GameTimerOptions options, DataSaveLocation saveLocation) {
  if (m_initialized) {
    if (DebugU::enabled()) {
      engine::Debug::LogWarning("[" + ClassName() + "<" + id + ">] is already initialized;");
    }
    return this;
  }
  m_id = id;
  m_maxValue = maxValue;
  const auto flags = static_cast<int32_t>(options);
  m_forceMax =
      ActionExtensions::BitwiseComparisson(flags, static_cast<int32_t>(GameTimerOptions::ForceMax));
  m_onlyOnline = ActionExtensions::BitwiseComparisson(
      flags, static_cast<int32_t>(GameTimerOptions::OnlyOnline));
  m_autoSave = ActionExtensions::BitwiseComparisson(
      flags, static_cast<int32_t>(GameTimerOptions::AutoSaveData));
  m_save = saveLocation;
  m_intervalSeconds = ClampToInt32(interval.Ticks() / TimeSpan::TicksPerSecond);
  onValueChange.Add(this, &GameTimer::OnValueChanged);
  LoadData();
  m_initialized = true;
  if (DebugU::enabled()) engine::Debug::Log(Prefix() + " initialized;");
  return this;
}

void GameTimer::OnUpdate(base::DateTime now, bool onlineSynced) {
  if (m_value >= m_maxValue || (m_onlyOnline && !onlineSynced)) return;
  // No whole interval can pass; dividing by it would fault.
  if (m_intervalSeconds <= 0) return;

  const int64_t interval = m_intervalSeconds;
  const int64_t elapsed = (now - m_lostValueTimeStamp).Ticks() / TimeSpan::TicksPerSecond;
  // A stamp later than now (the server clock is behind the one that stamped)
  // regains nothing until now has passed it; it never takes units away.
  const int64_t intervals = elapsed > 0 ? elapsed / interval : 0;
  const int64_t regained =
      std::min<int64_t>(intervals, std::numeric_limits<int32_t>::max()) * m_intervalMultiplier;
  m_passedInterval = ClampToInt32(std::max<int64_t>(regained, 0));
  const int64_t untilNext = interval - (elapsed - intervals * interval) - 1;
  m_remainingSpan = TimeSpan(untilNext * TimeSpan::TicksPerSecond);

  // In 64 bits: the steps of a very old stamp must fill the timer, not wrap.
  if (static_cast<int64_t>(m_value) + m_passedInterval >= m_maxValue) Set(m_maxValue);

  if (DebugU::enabled()) {
    engine::Debug::Log(
        Prefix() +
        " update; since stamp: " + TimeSpan(elapsed * TimeSpan::TicksPerSecond).ToString() +
        ", stored: " + std::to_string(m_value) + ", regained: " + std::to_string(m_passedInterval) +
        ", value: " + std::to_string(value()) + ", next in: " + m_remainingSpan.ToString() + ";");
  }
}

void GameTimer::Set(int32_t value) {
  const int32_t before = this->value();
  m_value = value;
  m_lostValueTimeStamp = DateTimeServerU::UtcNow();
  m_remainingSpan = TimeSpan::Zero();
  m_passedInterval = 0;
  // A fill from a capped step count can move the value by more than an int
  // holds: the change stops at the int's range instead of wrapping round.
  ActionExtensions::Fire(onValueChange,
                         ClampToInt32(static_cast<int64_t>(value) - static_cast<int64_t>(before)));
}

void GameTimer::Add(int32_t value) {
  if (value == 0 || !m_initialized) return;
  // Dropping from full: the intervals start to count from now.
  if (value < 0 && m_value == m_maxValue) m_lostValueTimeStamp = DateTimeServerU::UtcNow();
  m_value = WrapAdd(m_value, value);
  if (this->value() >= m_maxValue) {
    m_value = m_forceMax ? m_maxValue : this->value();
    m_lostValueTimeStamp = DateTimeServerU::UtcNow();
    m_remainingSpan = TimeSpan::Zero();
    m_passedInterval = 0;
  }
  ActionExtensions::Fire(onValueChange, value);
}

void GameTimer::Fill() {
  if (value() < m_maxValue) Add(WrapSub(m_maxValue, value()));
}

void GameTimer::SaveData() {
  if (m_save != DataSaveLocation::LOCAL) return;
  engine::PlayerPrefs::SetInt(ValueKey(), m_value);
  engine::PlayerPrefs::SetString(StampKey(), StampText(m_lostValueTimeStamp));
}

void GameTimer::LoadData() {
  if (m_save != DataSaveLocation::LOCAL) return;
  m_value = engine::PlayerPrefs::GetInt(ValueKey(), m_maxValue);
  // A missing or unreadable stamp counts as now.
  if (!ReadStamp(engine::PlayerPrefs::GetString(StampKey()), m_lostValueTimeStamp)) {
    m_lostValueTimeStamp = DateTimeServerU::UtcNow();
  }
}

int32_t GameTimer::value() const {
  return WrapAdd(m_value, m_passedInterval);
}

void GameTimer::OnValueChanged(int32_t change) {
  if (m_autoSave) SaveData();
  if (DebugU::enabled()) {
    engine::Debug::Log(
        Prefix() + " value changed; stored: " + std::to_string(WrapSub(m_value, change)) + " -> " +
        std::to_string(m_value) + ", change: " + std::to_string(change) +
        ", regained: " + std::to_string(m_passedInterval) + ", value: " + std::to_string(value()) +
        ", saved: " + (m_autoSave ? "True" : "False") + ";");
  }
}

std::string GameTimer::Prefix() const {
  return "[" + ClassName() + "<" + m_id + ">]";
}

std::string GameTimer::ValueKey() const {
  return m_id + std::string(PP_VALUE);
}

std::string GameTimer::StampKey() const {
  return m_id + std::string(PP_LOSTSTAMP);
}

}  // namespace Brumel::Game
