#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/core/Behaviour.h"
#include "utility/BrumelClass.h"
#include "utility/timers/DataSaveLocation.h"
#include "utility/timers/GameTimerManager.h"
#include "utility/timers/GameTimerOptions.h"
#include "utility/timers/ILoadAndSaveable.h"

namespace Brumel::Game {

// A refilling counter, the way lives or energy refill in a game: the value rises
// by `intervalMultiplier` each time an interval of the server clock's time has
// passed since the value dropped from full, up to the maximum. The value and the
// moment the count of intervals began are saved under keys made from the id.
class GameTimer : public engine::Behaviour,
                  public GameTimerManager::GameTimerInterface,
                  public ILoadAndSaveable {
  ENGINE_COMPONENT(GameTimer, engine::Behaviour)
  BRUMEL_CLASS(GameTimer, InstantiatedController)

 public:
  static constexpr std::string_view PP_VALUE = "_value";
  static constexpr std::string_view PP_LOSTSTAMP = "_lostValueStamp";

  GameTimer() = default;
  // A copy would share the original's change handler.
  GameTimer(const GameTimer&) = delete;
  GameTimer& operator=(const GameTimer&) = delete;

  // Once only; a second call warns (debug switch on) and changes nothing.
  // `interval` is taken in whole seconds and should be at least one.
  GameTimer* Init(const std::string& id, base::TimeSpan interval, int32_t maxValue,
                  GameTimerOptions options,
                  DataSaveLocation saveLocation = DataSaveLocation::LOCAL);

  // One tick, with the server clock's UTC time and whether that clock is synchronised.
  void OnUpdate(base::DateTime now, bool onlineSynced) override;
  // Sets the stored value and restarts the count of intervals.
  void Set(int32_t value);
  // Adds to (negative: takes from) the stored value. There is no lower bound:
  // spending below zero is the caller's to prevent.
  void Add(int32_t value);
  // Raises the value to the maximum.
  void Fill();

  void SaveData() override;
  void LoadData() override;

  const std::string& id() const { return m_id; }
  // The stored value plus the steps regained since the stamp.
  int32_t value() const;
  int32_t maxValue() const { return m_maxValue; }
  base::TimeSpan remainingSpan() const { return m_remainingSpan; }
  base::DateTime lostValueTimeStamp() const { return m_lostValueTimeStamp; }
  float normalizedRemainingSpan() const { return 0.0f; }
  int32_t intervalMultiplier() const { return m_intervalMultiplier; }
  void set_intervalMultiplier(int32_t value) { m_intervalMultiplier = value; }

  // Raised on every change of the stored value, with the change.
  base::Event<int32_t> onValueChange;

 private:
  void OnValueChanged(int32_t change);
  std::string Prefix() const;
  std::string ValueKey() const;
  std::string StampKey() const;

  DataSaveLocation m_save = DataSaveLocation::UNDEFINED;
  std::string m_id;
  bool m_initialized = false;
  bool m_forceMax = false;
  bool m_onlyOnline = false;
  bool m_autoSave = false;
  int32_t m_maxValue = 0;
  int32_t m_value = 0;
  int32_t m_passedInterval = 0;
  int32_t m_intervalSeconds = 0;
  int32_t m_intervalMultiplier = 1;
  base::TimeSpan m_remainingSpan;
  base::DateTime m_lostValueTimeStamp;
};

}  // namespace Brumel::Game
