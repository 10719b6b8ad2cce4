#pragma once

#include <array>
#include <cstdint>
#include <string>

// One lifetime counter of the achievements, with ten steps of rising targets.
// Reaching a step pays its reward item and completes that step's incremental
// achievement on the game service.
class Achievement {
 public:
  // Index of the last step.
  int32_t m_size = 0;
  std::string m_Key;
  std::array<std::string, 10> m_IDs;
  // The step check runs only for incremental keys.
  bool m_Incremental = false;
  int32_t m_Value = 0;
  // What the game service has been sent, summed over the steps.
  int32_t m_ValueIncremented = 0;
  // The next step to reach; m_size + 1 once all are reached.
  int32_t m_Step = 0;
  std::array<int32_t, 10> m_StepTarget{};
  std::array<std::string, 10> m_rewards;
  int32_t m_subimited = 0;
  std::string kTag = "Achievem.";
  int32_t previousStepsValues = 0;
  bool debug = false;

  // Takes the settings and reads the saved counter, step, amount sent and last
  // submitted value (0 when missing).
  void Init(int32_t size, const std::string& key, const std::array<std::string, 10>& IDs,
            bool isIncremental, const std::array<int32_t, 10>& stepTarget,
            const std::array<std::string, 10>& rewards);

  // The check runs before the save.
  void AddValue(int32_t value, bool save, bool check);
  void SetValue(int32_t value, bool save, bool check);
  // Pays and sends every step the counter has reached. Reaching one writes the
  // counter, its step and the amount sent (without a flush).
  void CheckAchievement();
  // Sends `value` (never below 0) when signed in; the amount sent stays within
  // 0 .. the counter.
  void Increment(int32_t step, int32_t value);
  // Sends again every reached step in full and the current step's progress.
  void RefreshAchievement();
  void SerSubimitedValue(int32_t value, bool save);
  // The target of the step before `step`, 0 for the first.
  int32_t CalculatePreviousSteps(int32_t step) const;
  // Writes the counter, its step and the amount sent, without flushing the store.
  void Save();
};
