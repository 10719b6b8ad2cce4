#include "platform/widgets/UISprite.h"

#include "platform/engine/Mathf.h"

void UISprite::set_fillAmount(float amount) {
  fillAmount_ = engine::Mathf::Clamp01(amount);
}
