#include "game/services/progress/Achievement.h"

#include <algorithm>

#include "game/services/progress/AchievementsManager.h"
#include "platform/engine/prefs/PlayerPrefs.h"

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

void Achievement::CheckAchievement() {
  if (m_Step > m_size) return;
  if (!m_Incremental) return;
  // A saved step below 0 would index before the table; such a counter waits.
  while (m_Step >= 0 && m_Step <= m_size && m_Value >= m_StepTarget.at(m_Step)) {
    const int32_t previous = CalculatePreviousSteps(m_Step);
    previousStepsValues = previous;
    // In 64 bits: saved values may lie anywhere in the int range.
    const int64_t stepSize = int64_t{m_StepTarget.at(m_Step)} - previous;
    const int64_t sentForStep =
        std::clamp<int64_t>(int64_t{m_ValueIncremented} - previous, 0, 10000);
    const int64_t pending = int64_t{m_Value} - previous - sentForStep;
    AchievementsManager::RewardItem(m_rewards.at(m_Step), 1, m_Step + 1);
    Increment(m_Step, static_cast<int32_t>(std::min(stepSize, pending)));
    ++m_Step;
  }
}

void Achievement::Increment(int32_t step, int32_t value) {
  // Only a signed-in game-services client is sent increments, and none is
  // connected in this build: the progress stays unsent until a refresh.
  (void)step;
  (void)value;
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
