#pragma once

#include <string>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

// A HUD button that can be locked. Only the parts the hero and the skill
// controller use are here: the held flag and the "Enable", "Lock" and "Unlock"
// messages.
class UIButtonExtended : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonExtended, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  UIButtonExtended() = default;
  UIButtonExtended(const UIButtonExtended&) = default;

  bool IsUnlocked = true;
  bool IsEnabled = true;

  // Pressed and not yet released.
  bool isClicked() const { return mIsClicked; }
  // Whether touches reach it.
  bool isEnabled() const { return mUsable; }

  void OnPress(bool isPressed);
  void Enable(bool state);
  void Lock();
  void Unlock();

  void Start() override;

 private:
  bool mIsClicked = false;
  bool mUsable = true;
};
