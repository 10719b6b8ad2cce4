#include "platform/widgets/UIWidget.h"

#include "platform/engine/Mathf.h"
#include "platform/widgets/UIPanel.h"

void UIWidget::set_color(const engine::Color& color) {
  color_ = color;
  color_.a = engine::Mathf::Clamp01(color.a);
}

void UIWidget::set_alpha(float alpha) {
  color_.a = engine::Mathf::Clamp01(alpha);
}

float UIWidget::finalAlpha() const {
  const UIPanel* owner = panel();
  return owner != nullptr ? color_.a * owner->finalAlpha() : color_.a;
}

UIPanel* UIWidget::panel() const {
  return UIPanel::Find(*this);
}
