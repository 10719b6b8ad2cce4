#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "utility/BrumelClass.h"
#include "utility/Singleton.h"
#include "utility/timers/GameTimerOptions.h"

namespace Brumel::Game {

class GameTimer;

// Owns the refilling timers by id and ticks the enabled ones with the server
// clock's time on real time, so they go on while the game is paused. It stands
// in the boot scene and survives every scene load; a manager that a later scene
// brings removes its own object.
class GameTimerManager : public Singleton<GameTimerManager> {
  ENGINE_COMPONENT(GameTimerManager, Brumel::Singleton<GameTimerManager>)
  BRUMEL_CLASS(GameTimerManager, InstantiatedManager)

 public:
  // What the manager ticks.
  class GameTimerInterface {
   public:
    virtual ~GameTimerInterface() = default;
    virtual void OnUpdate(base::DateTime now, bool onlineSynced) = 0;

   protected:
    GameTimerInterface() = default;
    GameTimerInterface(const GameTimerInterface&) = default;
    GameTimerInterface& operator=(const GameTimerInterface&) = default;
  };

  GameTimerManager() = default;
  // The timers are components of this one object.
  GameTimerManager(const GameTimerManager&) = delete;
  GameTimerManager& operator=(const GameTimerManager&) = delete;

  void Awake() override;

  static void DeclareFields(engine::FieldTable& fields);

  float timersUpdateInterval() const { return m_timersUpdateInterval; }
  void set_timersUpdateInterval(float value) { m_timersUpdateInterval = value; }

  // Makes, initialises (loading its saved state) and registers an enabled timer.
  // An id that is taken changes nothing.
  void CreateTimer(const std::string& id, base::TimeSpan interval, int32_t maxValue,
                   GameTimerOptions options);
  // The timer, enabled: looking a timer up turns its ticking on. None for an
  // unknown id.
  GameTimer* GetTimer(const std::string& id);
  GameTimer* operator[](const std::string& id) { return GetTimer(id); }
  // A disabled timer is skipped by the ticks and raises no update; its value,
  // stamp and saved data stay as they are.
  void SetTimerEnabled(const std::string& id, bool value);
  void EnableTimer(const std::string& id) { SetTimerEnabled(id, true); }
  void DisableTimer(const std::string& id) { SetTimerEnabled(id, false); }
  // Every timer's SaveData, in creation order.
  void SaveDataAll();

  // Raised after each tick of an enabled timer, with its id, whether or not its
  // value changed.
  base::Event<std::string> onTimerUpdate;

 private:
  engine::Routine UpdateTimers();
  std::string Prefix() const;

  float m_timersUpdateInterval = 0.9f;
  // Enumerates in creation order, which the tick array keeps.
  base::OrderedMap<std::string, engine::Ref<GameTimer>> m_timers;
  // The timer count is kept in 8 bits: the manager serves at most 255 timers.
  uint8_t m_timerLen = 0;
  // Creation order; the ticks walk this rather than the table.
  std::vector<engine::Ref<GameTimer>> m_timerArray;
  float m_interval = 0.0f;
};

}  // namespace Brumel::Game
