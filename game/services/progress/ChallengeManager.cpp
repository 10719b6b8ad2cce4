/*
 * Counts progress for the challenge type currently selected and stores the count in the
 * preferences. The first manager to wake is kept across scene loads, and later ones destroy their
 * own object.
 */
#include "game/services/progress/ChallengeManager.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(ChallengeManager);

namespace {

const engine::StaticsRegistration kReset{"ChallengeManager", [] {
                                           ChallengeManager::instance = nullptr;
                                           ChallengeManager::type =
                                               ChallengeManager::ChallengeType::None;
                                           ChallengeManager::counter = 0;
                                         }};

}  // namespace

void ChallengeManager::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void ChallengeManager::AddCount(int32_t value, int32_t m_type) {
  // Progress of another type is ignored: with counter 3, adding 2 gives 5 when the types match and
  // leaves 3 when they differ.
  if (m_type == static_cast<int32_t>(type)) {
    // Counts wrap as the saved integer would rather than overflow.
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(value));
  }
  // Runs for a mismatched type too, which just writes the unchanged count again. Nothing is
  // flushed here.
  engine::PlayerPrefs::SetInt("Challenge.counter", counter);
}

bool ChallengeManager::CheckProgress() {
  return false;
}

void ChallengeManager::ShowCurrent() {}
