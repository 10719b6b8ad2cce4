#pragma once

#include <memory>
#include <string>

#include "game/ui/popup/ButtonAction.h"
#include "platform/engine/core/Behaviour.h"

// The old popup, still in the scenes; it only keeps the action it was given.
class PopUp : public engine::Behaviour {
  ENGINE_COMPONENT(PopUp, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  std::shared_ptr<ButtonAction> action;
  bool withAction = false;

  void CreatePopUpButtons(const std::string& title, const std::string& description, float width,
                          float textOffset, std::shared_ptr<ButtonAction> _action);
  void OnDismiss();
  void Confirm();
};
