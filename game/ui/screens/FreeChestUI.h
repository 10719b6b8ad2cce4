#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/media/AudioClip.h"
#include "utility/Singleton.h"

class FreeChestDropData;
namespace Brumel::Game {
class GameTimer;
}  // namespace Brumel::Game
class UILabel;
class UISprite;
class UITweener;

namespace engine {
class Animator;
class AudioSource;
class FieldTable;
}  // namespace engine

// The full-screen free chest of the game scene. A tap opens the stored chest:
// its rewards are rolled from the drop table, credited and saved at once, then
// revealed one per tap; the tap after the last closes the screen.
class FreeChestUI : public Brumel::Singleton<FreeChestUI> {
  ENGINE_COMPONENT(FreeChestUI, Brumel::Singleton<FreeChestUI>)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  // A roll that finds no reward this many passes in a row gives up.
  static constexpr int32_t kMaxFruitlessPasses = 100;

  engine::Ref<engine::Animator> m_chestAnimator;
  engine::Ref<UILabel> m_tapLabel;
  std::vector<engine::Ref<UITweener>> m_rewardTweens;
  engine::Ref<UILabel> m_rewardLabel;
  engine::Ref<UILabel> m_double;
  engine::Ref<UILabel> m_rewardCounterLabel;
  engine::Ref<UISprite> m_rewardSprite;
  std::vector<engine::AudioClip> m_clips;
  engine::Ref<Brumel::Game::GameTimer> m_timer;
  bool m_inScreen = false;
  bool m_opened = false;
  bool m_rewardInTween = false;
  uint8_t m_dropIndex = 0;
  base::OrderedMap<std::string, int32_t> m_rewards;
  bool videoWatched = false;
  engine::Ref<engine::AudioSource> m_source;

  bool inScreen() const { return m_inScreen; }

  void Awake() override;
  void Display(bool visible);
  void OpenChest();
  bool NextReward();
  void OnRewardTweenEnd();
  engine::Routine PlayAnimation(engine::Animator* anim, std::string name,
                                std::function<void()> completion);

 private:
  // Rolls and credits one chest's rewards into `m_rewards`.
  void Roll(const FreeChestDropData& table, bool doubled);
  // One pass over row 0 (gold) or 1 (gems); true when it gave a reward.
  bool RollCurrency(const FreeChestDropData& table, size_t row, bool doubled);
  // One weighted pick among the item rows; true when it gave a reward.
  bool RollItem(const FreeChestDropData& table, bool doubled);
  void OnOpened();
  engine::GameObject* DoubleButton() const;

  // From the tap that opens a chest until the screen is hidden: no second
  // chest is taken while the first one's rewards are still on screen.
  bool m_opening = false;
  // Whether the chest on screen was rolled doubled; a video finished after
  // the roll changes nothing it shows.
  bool m_rolledDoubled = false;
};
