/*
 * Limits the fill amount and declares the sprite's content fields.
 */
#include "platform/widgets/UISprite.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Mathf.h"

void UISprite::set_fillAmount(float amount) {
  fillAmount_ = engine::Mathf::Clamp01(amount);
}

void UISprite::DeclareFields(engine::FieldTable& fields) {
  fields.Add("atlas", &UISprite::atlas_);
  fields.Add("spriteName", &UISprite::spriteName_);
  // Reading content writes the member directly; OnFieldsRead then applies the limit.
  fields.Add("fillAmount", &UISprite::fillAmount_);
}

ENGINE_REGISTER_COMPONENT(UISprite);
