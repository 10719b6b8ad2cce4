#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// The device's back key (and the space bar): closes the popup, presses the back
// button of the open panel, or opens the pause menu, in that order of choice.
// Nothing while a tutorial step shows.
class BackButtonHandler : public engine::Behaviour {
  ENGINE_COMPONENT(BackButtonHandler, engine::Behaviour)

 public:
  // Looked up again at every key press, so screens may come and go.
  engine::Ref<engine::GameObject> popUp;
  engine::Ref<engine::GameObject> forge;
  engine::Ref<engine::GameObject> about;
  engine::Ref<engine::GameObject> pauseButton;
  engine::Ref<engine::GameObject> tutorial;

  // The first active object tagged "BackButton" in the object's hierarchy:
  // the object itself first, then its descendants depth first.
  static engine::GameObject* FindFirstChildActiveBackButton(engine::GameObject* go);
  // Presses a button the way a tap does, no receiver required.
  static void SendClick(engine::GameObject* go);

  void Update() override;
};
