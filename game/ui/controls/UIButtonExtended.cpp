#include "game/ui/controls/UIButtonExtended.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(UIButtonExtended);

void UIButtonExtended::DeclareFields(engine::FieldTable& fields) {
  fields.Add("IsUnlocked", &UIButtonExtended::IsUnlocked);
  fields.Add("IsEnabled", &UIButtonExtended::IsEnabled);
}

void UIButtonExtended::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"OnPress", &UIButtonExtended::OnPress},
      {"Enable", &UIButtonExtended::Enable},
      {"Lock", &UIButtonExtended::Lock},
      {"Unlock", &UIButtonExtended::Unlock},
  });
}

void UIButtonExtended::Start() {
  if (IsUnlocked) {
    Enable(IsEnabled);
  } else {
    IsEnabled = false;
    Enable(false);
  }
}

void UIButtonExtended::OnPress(bool isPressed) {
  mIsClicked = isPressed;
}

void UIButtonExtended::Enable(bool state) {
  mIsClicked = false;
  mUsable = IsUnlocked && state;
}

void UIButtonExtended::Lock() {
  engine::Debug::Log("Lock button extended: " + gameObject()->name());
  IsUnlocked = false;
  IsEnabled = false;
}

void UIButtonExtended::Unlock() {
  IsUnlocked = true;
  IsEnabled = true;
}
