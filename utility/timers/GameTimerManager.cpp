#include "utility/timers/GameTimerManager.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Time.h"
#include "utility/ActionExtensions.h"
#include "utility/DebugU.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"
#include "utility/time/DateTimeServerU.h"
#include "utility/timers/GameTimer.h"

ENGINE_REGISTER_COMPONENT(Brumel::Game::GameTimerManager);

namespace Brumel::Game {

void GameTimerManager::Awake() {
  if (hasInstance()) {
    if (instance() != this) {
      engine::Object::Destroy(gameObject());
      return;
    }
    // An earlier look-up of the instance found and registered this one already.
    engine::Object::DontDestroyOnLoad(gameObject());
  } else {
    InitSinglenton(true);
  }
  m_timers.clear();
  StartCoroutine(UpdateTimers());
  // The first tick comes at the next frame.
  m_interval = m_timersUpdateInterval;
}

engine::Routine GameTimerManager::UpdateTimers() {
  while (true) {
    // Real time, so that the timers go on while the game is paused.
    m_interval += engine::Time::unscaledDeltaTime();
    if (m_interval >= m_timersUpdateInterval) {
      // One tick at most per frame; the rest carries over.
      m_interval -= m_timersUpdateInterval;
      // By index, re-reading the array: a listener may create a timer meanwhile.
      for (size_t i = 0; i < m_timerLen && i < m_timerArray.size(); ++i) {
        GameTimer* timer = m_timerArray[i].get();
        if (timer == nullptr || !timer->enabled()) continue;
        timer->OnUpdate(DateTimeServerU::UtcNow(), DateTimeServerU::synced());
        ActionExtensions::Fire(onTimerUpdate, timer->id());
      }
    }
    co_await engine::NextFrame{};
  }
}

void GameTimerManager::CreateTimer(const std::string& id, base::TimeSpan interval, int32_t maxValue,
                                   GameTimerOptions options) {
  if (m_timers.contains(id)) {
    if (DebugU::enabled()) engine::Debug::LogError(Prefix() + " timer[" + id + "] already exists;");
    return;
  }
  GameTimer* timer = gameObject()->AddComponent<GameTimer>();
  timer->Init(id, interval, maxValue, options, DataSaveLocation::LOCAL);
  m_timers.insert(id, timer);
  m_timerArray.clear();
  for (const auto& [timerId, each] : m_timers) m_timerArray.push_back(each);
  // Kept in 8 bits as the count always was; it wraps past 255 timers.
  m_timerLen = static_cast<uint8_t>(m_timerArray.size());
}

GameTimer* GameTimerManager::GetTimer(const std::string& id) {
  const auto found = m_timers.find(id);
  if (found == m_timers.end()) {
    if (DebugU::enabled()) engine::Debug::LogError(Prefix() + " timer[" + id + "] don't exists;");
    return nullptr;
  }
  GameTimer* timer = found->second.get();
  if (timer != nullptr && !timer->enabled()) timer->set_enabled(true);
  return timer;
}

void GameTimerManager::SetTimerEnabled(const std::string& id, bool value) {
  const auto found = m_timers.find(id);
  if (found == m_timers.end()) {
    if (DebugU::enabled()) engine::Debug::LogError(Prefix() + " timer[" + id + "] don't exists;");
    return;
  }
  if (GameTimer* timer = found->second.get()) timer->set_enabled(value);
}

void GameTimerManager::SaveDataAll() {
  for (const engine::Ref<GameTimer>& each : m_timerArray) {
    if (GameTimer* timer = each.get()) timer->SaveData();
  }
}

std::string GameTimerManager::Prefix() const {
  return ObjectExtensions::GetClassLogPrefix<GameTimerManager>(EnclosingType::Brackets);
}

// The timers and the gathered time belong to the run; only the interval is set up.
void GameTimerManager::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_timersUpdateInterval", &GameTimerManager::m_timersUpdateInterval);
}

}  // namespace Brumel::Game
