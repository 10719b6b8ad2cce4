#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

// The first-game tutorial on the object "Tutorial". Only what the item cards
// and the game-scene hub call is here; the tutorial's steps come with the screens.
class TutorialController : public engine::Behaviour {
  ENGINE_COMPONENT(TutorialController, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  static inline engine::Ref<TutorialController> instance;
  // True from launch until the saved tutorial progress reaches its end.
  static inline bool tutorialOn = true;

  // Takes back the tutorial's free weapon and armour and puts the defaults on.
  virtual void UnequipTutorialItems();
  // Takes back the skills the tutorial lent.
  virtual void UnequipTutorialSkills();

  // Shows a step of the tutorial when it is due.
  virtual void ShowTutorial(int32_t step);
  // The one-time free-chest step.
  virtual void ShowTutorialChest();

  void Awake() override;
};
