/*
 * Keeps a widget's alpha within 0 to 1 and multiplies it by its panel's for drawing.
 */
#include "platform/widgets/UIWidget.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Mathf.h"
#include "platform/widgets/UIPanel.h"

void UIWidget::set_color(const engine::Color& color) {
  color_ = color;
  color_.a = engine::Mathf::Clamp01(color.a);
}

void UIWidget::set_alpha(float alpha) {
  color_.a = engine::Mathf::Clamp01(alpha);
}

// An alpha of 0.5 under a panel at 0.5 gives 0.25; without a panel the widget's own alpha stands.
float UIWidget::finalAlpha() const {
  const UIPanel* owner = panel();
  return owner != nullptr ? color_.a * owner->finalAlpha() : color_.a;
}

UIPanel* UIWidget::panel() const {
  return UIPanel::Find(*this);
}

void UIWidget::DeclareFields(engine::FieldTable& fields) {
  // Fields write the members directly, past the setters' limits, which OnFieldsRead applies.
  fields.Add("color", &UIWidget::color_);
  fields.Add("depth", &UIWidget::depth_);
  fields.Add("width", &UIWidget::width_);
  fields.Add("height", &UIWidget::height_);
}

ENGINE_REGISTER_COMPONENT(UIWidget);
