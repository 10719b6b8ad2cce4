#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The daily challenge: one counter for the kind of the current challenge, kept
// in class-wide state and saved in the preference store.
class ChallengeManager : public engine::Behaviour {
  ENGINE_COMPONENT(ChallengeManager, engine::Behaviour)

 public:
  enum class ChallengeType : int32_t {
    None = 0,
    MonstersKilled = 1,
    BossKilled = 2,
    GoldCollected = 3,
    PotionsUsed = 4,
    ScrollsUsed = 5,
    Stars = 6,
    ClearTime = 7,
  };

  // The first manager made; it is kept across scene loads.
  static inline engine::Ref<ChallengeManager> instance;
  // The kind of the current (or last) challenge and its progress.
  static inline ChallengeType type = ChallengeType::None;
  static inline int32_t counter = 0;

  // Counts `value` when `m_type` is the current kind's number; the counter is
  // written either way, and the store is left for its next flush.
  void AddCount(int32_t value, int32_t m_type);
  // Completes the current challenge when its target is met; true then.
  static bool CheckProgress();
  // Shows the current challenge.
  static void ShowCurrent();

  void Awake() override;
};
