#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace engine {

class FieldTable;

// A screen-space text's state as the game sets it; nothing is drawn.
class Text : public Behaviour {
  ENGINE_COMPONENT(Text, Behaviour)

 public:
  Text() = default;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }

  static void DeclareFields(FieldTable& fields);

 private:
  std::string text_;
  Color color_ = Color::white();
};

}  // namespace engine
