#pragma once

#include <string>

#include "platform/widgets/UIWidget.h"

// A picture widget: a sprite of an atlas by name, with a fill amount for bars
// and cooldown dials.
class UISprite : public UIWidget {
  ENGINE_COMPONENT(UISprite, UIWidget)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  const std::string& atlas() const { return atlas_; }
  void set_atlas(std::string atlas) { atlas_ = std::move(atlas); }
  const std::string& spriteName() const { return spriteName_; }
  void set_spriteName(std::string name) { spriteName_ = std::move(name); }

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void set_fillAmount(float amount);
  void OnFieldsRead() override {
    UIWidget::OnFieldsRead();
    set_fillAmount(fillAmount_);
  }

 private:
  std::string atlas_;
  std::string spriteName_;
  float fillAmount_ = 1.0f;
};
