#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

class FieldTable;

// A screen-space picture's state as the game sets it: tint, how much of it is
// filled and which sprite it shows; nothing is drawn.
class Image : public Behaviour {
  ENGINE_COMPONENT(Image, Behaviour)

 public:
  Image() = default;

  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  // 0 shows none of the picture, 1 all of it. A file may hold any number, so the
  // read clamps as well as the write.
  float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
  void set_fillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  // The sprite's name; empty for none.
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string sprite) { sprite_ = std::move(sprite); }

  static void DeclareFields(FieldTable& fields);

 private:
  Color color_ = Color::white();
  float fillAmount_ = 1.0f;
  std::string sprite_;
};

}  // namespace engine
