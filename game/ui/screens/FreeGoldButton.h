#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Routine.h"

namespace engine {
class FieldTable;
}  // namespace engine

// A rewarded-video button of the game's screens. Its chest reward doubles the
// chest on screen, else moves a match chest into the free chest timer, else
// pays the video gold; its draw reward starts a free equipment draw.
class FreeGoldButton : public engine::Behaviour {
  ENGINE_COMPONENT(FreeGoldButton, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  bool inGame = true;
  bool hideButtonOnWatch = true;

  virtual void Click();
  virtual void FreeGoldVungleInGame();
  virtual void FreeGoldVungle();
  virtual void FreeDraw();
  virtual engine::Routine ShowVideo();
  virtual void FreeGold() {}
  void OnApplicationPause(bool paused) override;

 private:
  void AskForChest(const char* placement);
  void OnChestVideo();
  void OnDrawVideo();
};
