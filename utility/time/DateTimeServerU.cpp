/*
 * Keeps one static clock as a base date plus elapsed real seconds. A sync request hands its answer
 * to OnServerTime, which on success replaces the base, then ends the syncing state and tells the
 * listeners. Readers compute from the shared state on demand, so nothing has to tick.
 */
#include "utility/time/DateTimeServerU.h"

#include <optional>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "utility/DebugU.h"
#include "utility/time/TimeU.h"

namespace Brumel {

namespace {

// The clock's state, made when the clock is first used: that is when the
// device's time is taken as the base.
struct ClockState {
  bool m_synced = false;
  base::DateTime m_syncedTime;
  base::DateTime m_lastSyncedTime = base::DateTime::Now();
  float m_lastSyncedFloat = 0.0f;
  bool m_syncing = false;
};

std::optional<ClockState> g_state;

ClockState& State() {
  if (!g_state) g_state.emplace();
  return *g_state;
}

}  // namespace

base::Event<bool> DateTimeServerU::onSyncTime;

const engine::StaticsRegistration DateTimeServerU::kReset{"DateTimeServerU", [] {
                                                            // The next use then builds a new state with a fresh
                                                            // device-time base.
                                                            g_state.reset();
                                                            onSyncTime = base::Event<bool>();
                                                          }};

void DateTimeServerU::SyncTime(std::vector<std::string> urls) {
  ClockState& state = State();
  if (state.m_syncing) {
    if (DebugU::enabled()) {
      engine::Debug::LogWarning(
          ObjectExtensions::GetClassLogPrefix<DateTimeServerU>(EnclosingType::Brackets) +
          " already in sync;");
    }
    return;
  }
  if (urls.empty()) urls = {TimeU::firstDefaultUrl(), TimeU::secondDefaultUrl()};
  // Set before the request starts: an answer arriving within the call would otherwise have its
  // clearing of the flag overwritten.
  state.m_syncing = true;
  TimeU::GetServerTime(&DateTimeServerU::OnServerTime, std::move(urls));
}

void DateTimeServerU::SyncTime(engine::Behaviour* /*behaviour*/, std::vector<std::string> urls) {
  SyncTime(std::move(urls));
}

void DateTimeServerU::OnServerTime(ServerTimeResponse response) {
  ClockState& state = State();
  if (!response.success()) {
    // Cleared before the event is raised, so a listener can call SyncTime again at once; any
    // earlier synced base stays in use.
    state.m_syncing = false;
    onSyncTime(false);
    return;
  }
  state.m_syncedTime = response.date();
  state.m_lastSyncedFloat = engine::Time::realtimeSinceStartup();
  state.m_synced = true;
  state.m_syncing = false;
  onSyncTime(true);
}

bool DateTimeServerU::synced() {
  return State().m_synced;
}

bool DateTimeServerU::syncing() {
  return State().m_syncing;
}

base::DateTime DateTimeServerU::syncedTimeStamp() {
  const ClockState& state = State();
  return state.m_synced ? state.m_syncedTime : state.m_lastSyncedTime;
}

float DateTimeServerU::realAppTime() {
  return engine::Time::realtimeSinceStartup() - State().m_lastSyncedFloat;
}

base::DateTime DateTimeServerU::Now() {
  // With a server date of 12:00:00 stored at 40 s of real time, a call at 100 s adds 60 and gives
  // 12:01:00.
  return syncedTimeStamp().AddSeconds(realAppTime());
}

base::DateTime DateTimeServerU::UtcNow() {
  return Now().ToUniversalTime();
}

}  // namespace Brumel
