#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace engine {

// A light's state as the game tweens it; nothing is lit.
class Light : public Behaviour {
  ENGINE_COMPONENT(Light, Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  Light() = default;

  float intensity() const { return intensity_; }
  void set_intensity(float intensity) { intensity_ = intensity; }
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }

 private:
  float intensity_ = 1.0f;
  Color color_ = Color::white();
};

}  // namespace engine
