#include "game/ui/controls/UIButtonState.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/widgets/UIButton.h"

ENGINE_REGISTER_COMPONENT(UIButtonState);

void UIButtonState::SetEnable(bool val) {
  if (auto* button = GetComponent<UIButton>()) button->set_isEnabled(val);
}
