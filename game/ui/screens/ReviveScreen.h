#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

class PlayerController;
class UILabel;

namespace engine {
class FieldTable;
}  // namespace engine

// The offer after the hero's death in the campaign: revive for the hero's
// price, revive for a rewarded video (a few times per load of the game scene),
// buy gems, or give up and see the defeat.
class ReviveScreen : public engine::Behaviour {
  ENGINE_COMPONENT(ReviveScreen, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> playerTarget;
  engine::Ref<PlayerController> playerCtrl;
  engine::Ref<engine::GameObject> globalsTarget;
  engine::Ref<UILabel> costLabel;
  int32_t revivesUsed = 0;
  int32_t REVIVES_MAX_PER_MATCH = 2;
  engine::Ref<engine::GameObject> reviveButtonVideo;

  void Start() override;
  void OnEnable() override;
  virtual void ReviveButton();
  virtual void ReviveButtonVideo();
  virtual void RevivedByVideo();
  virtual void DieButton();
  virtual void BuyButton();

 private:
  // Hides the screen and lets the hub resume play.
  void Resume();
};
