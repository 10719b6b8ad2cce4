/*
 * Keeps a sprite's name, and on request a button's enabled flag, in step with one boolean. Awake
 * applies the initial `isEnabled`; later switches come through SetEnable, called directly or sent
 * as a message.
 */
#include "game/ui/controls/UIButtonState.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"

void UIButtonState::Awake() {
  if (!background) background = GetComponentInChildren<UISprite>(true);
  SetEnable(isEnabled);
  // Found only now, so the first switch above changes the sprite alone.
  m_button = GetComponentInChildren<UIButton>(true);
}

// The flag is stored even when neither reference is set, so a call made before Awake is not lost:
// Awake passes `isEnabled` back in once it has looked for the sprite.
void UIButtonState::SetEnable(bool val) {
  isEnabled = val;
  if (UISprite* sprite = background.get())
    sprite->set_spriteName(val ? spriteEnabled : spriteDisabled);
  if (UIButton* button = m_button.get(); button != nullptr && m_setUIButton) {
    button->set_isEnabled(val);
  }
}

void UIButtonState::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"SetEnable", &UIButtonState::SetEnable}});
}

void UIButtonState::DeclareFields(engine::FieldTable& fields) {
  fields.Add("background", &UIButtonState::background);
  fields.Add("isEnabled", &UIButtonState::isEnabled);
  fields.Add("m_setUIButton", &UIButtonState::m_setUIButton);
  fields.Add("paramInt", &UIButtonState::paramInt);
  fields.Add("spriteEnabled", &UIButtonState::spriteEnabled);
  fields.Add("spriteDisabled", &UIButtonState::spriteDisabled);
}

ENGINE_REGISTER_COMPONENT(UIButtonState);
