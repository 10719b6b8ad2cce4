#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

class UIButton;
class UISprite;

// Switches a button between an enabled and a disabled sprite (mode buttons,
// store tabs, skill buttons), and with `m_setUIButton` the button itself.
class UIButtonState : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonState, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  UIButtonState() = default;
  UIButtonState(const UIButtonState&) = default;

  // The first sprite on the object or below it when none is set.
  engine::Ref<UISprite> background;
  // The button on the object or the first below it, found on creation.
  engine::Ref<UIButton> m_button;
  bool isEnabled = true;
  bool m_setUIButton = false;
  // For the scene's own use; nothing here reads it.
  int32_t paramInt = 0;
  std::string spriteEnabled;
  std::string spriteDisabled;

  void SetEnable(bool val);

  void Awake() override;
};
