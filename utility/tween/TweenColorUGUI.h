#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/media/Text.h"
#include "utility/tween/AbsTweener.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Blends the colour of the screen-space image on its object, or of its text when
// it has no image, between `from` and `to`, stopping at the ends whatever the
// curve does. With neither it switches itself off at its first use.
class TweenColorUGUI : public AbsTweener {
  ENGINE_COMPONENT(TweenColorUGUI, AbsTweener)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tween/Tween Color (UGUI)";

  TweenColorUGUI() = default;
  // A copy looks for its own target.
  TweenColorUGUI(const TweenColorUGUI& other) : AbsTweener(other), from(other.from), to(other.to) {}

  engine::Color from = engine::Color::white();
  engine::Color to = engine::Color::white();

  // The target's colour; white, the default of both ends, when there is none.
  engine::Color value();
  // Without a target this does nothing.
  void set_value(const engine::Color& color);

  static TweenColorUGUI* Begin(engine::GameObject* go, float duration, const engine::Color& color);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache();

  bool m_chached = false;
  bool m_isImage = false;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text;
};

}  // namespace Brumel
