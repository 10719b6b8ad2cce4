#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

class Globals;
class UILabel;
class UISprite;
class UITweener;

namespace engine {
class FieldTable;
class ParticleSystem;
}  // namespace engine

// The result screen of the game scene: the level's gold, kills and time, a
// title and, on a victory, the earned stars one after another. It reports the
// result, chooses and saves the next level after a victory, and its one button
// leads to the stat-upgrade screen or to the next level.
class EndLevelScreen : public engine::Behaviour {
  ENGINE_COMPONENT(EndLevelScreen, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  // The level that asks for a store review; the challenge check skips it.
  static inline const std::string kReviewLevel = "world 0 level 2";

  engine::Ref<UILabel> title;
  engine::Ref<engine::GameObject> summaryGO;
  engine::Ref<UILabel> coinLabel;
  engine::Ref<UILabel> killsLabel;
  engine::Ref<UILabel> timeLabel;
  engine::Ref<engine::GameObject> freeCoinsButton;
  engine::Ref<engine::GameObject> freeCoinsIcon;
  engine::Ref<engine::GameObject> freeChestIcon;
  engine::Ref<engine::GameObject> freeCoinsButtonCollider;
  std::vector<engine::Ref<UISprite>> summaryGlows = std::vector<engine::Ref<UISprite>>(2);
  engine::Ref<engine::GameObject> starsGO;
  std::vector<engine::Ref<UISprite>> stars = std::vector<engine::Ref<UISprite>>(3);
  std::vector<engine::Ref<UISprite>> starGlows = std::vector<engine::Ref<UISprite>>(3);
  engine::Ref<engine::GameObject> effectsCamera;
  std::vector<engine::Ref<engine::ParticleSystem>> starEffects =
      std::vector<engine::Ref<engine::ParticleSystem>>(3);
  engine::Ref<engine::GameObject> globalsTarget;
  engine::Ref<Globals> globals;

  void Start() override;
  virtual void Init();
  // Called by the hub with the run's stars, 1 to 3.
  virtual void ShowVictory(int32_t levelStars);
  virtual void ShowDefeat();
  virtual engine::Routine AnimateStars(int32_t levelStars);
  // Bound on each star's tweener: lights the glow and burst of its star.
  virtual void animationDone(UITweener* star);
  virtual void ButtonPress();
  // Minutes (hours dropped) and seconds, two digits each.
  virtual std::string TimeToString(float time);

 private:
  // Counts entry `kind` of the level's game-service event, or warns when the
  // saved indexes fall outside the table.
  static void CountLevelEvent(int32_t world, int32_t level, size_t kind);
};
