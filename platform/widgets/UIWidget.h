#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

class UIPanel;

// Something drawn in the interface: a colour with its alpha, a depth that orders
// it within its panel, and a size in interface units.
class UIWidget : public engine::Behaviour {
  ENGINE_COMPONENT(UIWidget, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  UIWidget() = default;

  engine::Color color() const { return color_; }
  void set_color(const engine::Color& color);
  float alpha() const { return color_.a; }
  // Kept within 0..1.
  void set_alpha(float alpha);
  // The alpha as drawn: this widget's times its panels'.
  float finalAlpha() const;

  int32_t depth() const { return depth_; }
  void set_depth(int32_t depth) { depth_ = depth; }

  int32_t width() const { return width_; }
  void set_width(int32_t width) { width_ = width < 0 ? 0 : width; }
  int32_t height() const { return height_; }
  void set_height(int32_t height) { height_ = height < 0 ? 0 : height; }
  void OnFieldsRead() override {
    set_color(color_);
    set_width(width_);
    set_height(height_);
  }
  engine::Vector2 localSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
  }
  void SetDimensions(int32_t width, int32_t height) {
    set_width(width);
    set_height(height);
  }

  // The panel that draws this widget, or none.
  UIPanel* panel() const;

 private:
  engine::Color color_ = engine::Color::white();
  int32_t depth_ = 0;
  int32_t width_ = 100;
  int32_t height_ = 100;
};
