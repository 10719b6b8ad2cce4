#include "game/services/progress/Achievement.h"

#include <algorithm>

#include "game/services/progress/AchievementsManager.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/gameservices/GameServicesClient.h"

namespace {

int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void Achievement::Init(int32_t size, const std::string& key, const std::array<std::string, 10>& IDs,
                       bool isIncremental, const std::array<int32_t, 10>& stepTarget,
                       const std::array<std::string, 10>& rewards) {
  m_size = size;
  m_Key = key;
  m_IDs = IDs;
  m_Incremental = isIncremental;
  m_StepTarget = stepTarget;
  m_rewards = rewards;
  const std::string base = kTag + m_Key;
  m_Value = engine::PlayerPrefs::GetInt(base, 0);
  m_ValueIncremented = engine::PlayerPrefs::GetInt(base + ".incremented", 0);
  m_Step = engine::PlayerPrefs::GetInt(base + ".step", 0);
  m_subimited = engine::PlayerPrefs::GetInt(base + ".subimited", 0);
}

void Achievement::AddValue(int32_t value, bool save, bool check) {
  m_Value = WrappingAdd(m_Value, value);
  if (check) CheckAchievement();
  if (save) Save();
}

void Achievement::SetValue(int32_t value, bool save, bool check) {
  m_Value = value;
  if (check) CheckAchievement();
  if (save) Save();
}

void Achievement::CheckAchievement() {
  if (m_Step > m_size) return;
  if (!m_Incremental) return;
  // The rewards and the step they pay for land in one commit: a reward that
  // flushes (forge stones go to the wallet) takes the counter with it, so a
  // crash cannot leave a paid step unreached.
  engine::PlayerPrefs::SaveGroup group;
  bool reached = false;
  // A saved step below 0 would index before the table; such a counter waits.
  while (m_Step >= 0 && m_Step <= m_size && m_Value >= m_StepTarget.at(m_Step)) {
    const int32_t previous = CalculatePreviousSteps(m_Step);
    previousStepsValues = previous;
    // In 64 bits: saved values may lie anywhere in the int range.
    const int64_t stepSize = int64_t{m_StepTarget.at(m_Step)} - previous;
    const int64_t sentForStep = std::clamp<int64_t>(int64_t{m_ValueIncremented} - previous, 0,
                                                    std::max<int64_t>(stepSize, 0));
    const int64_t pending = int64_t{m_Value} - previous - sentForStep;
    AchievementsManager::RewardItem(m_rewards.at(m_Step), 1, m_Step + 1);
    // What completes this step's achievement, never more than its size in all.
    Increment(m_Step, static_cast<int32_t>(std::clamp<int64_t>(
                          std::min(stepSize - sentForStep, pending), 0, stepSize)));
    ++m_Step;
    reached = true;
  }
  if (reached) Save();
}

void Achievement::Increment(int32_t step, int32_t value) {
  if (!services::GameServicesClient::Current().IsSignedIn()) return;
  value = std::max(value, 0);
  services::GameServicesClient::Current().IncrementAchievement(m_IDs.at(step), value);
  ++AchievementsManager::total_GPS_Calls;
  m_ValueIncremented = std::clamp(WrappingAdd(m_ValueIncremented, value), 0, std::max(m_Value, 0));
}

void Achievement::RefreshAchievement() {
  if (!services::GameServicesClient::Current().IsSignedIn() || m_Value == m_ValueIncremented)
    return;
  const int32_t old = m_ValueIncremented;
  m_ValueIncremented = 0;
  int32_t previous = 0;
  if (m_Step <= 0) {
    m_ValueIncremented = old;
  } else {
    // Each reached step again in full: the service keeps the larger total.
    const int32_t reached = std::min(m_Step, m_size + 1);
    for (int32_t s = 0; s < reached; ++s) {
      Increment(s, m_StepTarget.at(s) - CalculatePreviousSteps(s));
    }
    previous = m_StepTarget.at(reached - 1);
    m_ValueIncremented =
        std::clamp(WrappingAdd(m_ValueIncremented - previous, m_Value), 0, std::max(m_Value, 0));
    if (m_Step > m_size) return;
  }
  const int64_t stepSize = int64_t{m_StepTarget.at(m_Step)} - previous;
  const int64_t sent =
      std::clamp<int64_t>(int64_t{old} - previous, 0, std::max<int64_t>(stepSize, 0));
  // A counter set below what was sent sends nothing; the step's total stays its size.
  Increment(m_Step, static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_Value} - previous - sent, 0,
                                                             stepSize - sent)));
}

void Achievement::SerSubimitedValue(int32_t value, bool save) {
  m_subimited = value;
  if (save) engine::PlayerPrefs::SetInt(kTag + m_Key + ".subimited", value);
}

int32_t Achievement::CalculatePreviousSteps(int32_t step) const {
  return step <= 0 ? 0 : m_StepTarget.at(step - 1);
}

void Achievement::Save() {
  const std::string base = kTag + m_Key;
  engine::PlayerPrefs::SetInt(base, m_Value);
  engine::PlayerPrefs::SetInt(base + ".step", m_Step);
  engine::PlayerPrefs::SetInt(base + ".incremented", m_ValueIncremented);
}
