#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Image.h"
#include "utility/tween/AbsTweener.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Moves the fill amount of the screen-space image on its object between `from`
// and `to`, stopping at the ends whatever the curve does.
class TweenFillUGUI : public AbsTweener {
  ENGINE_COMPONENT(TweenFillUGUI, AbsTweener)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tween/Tween Fill (UGUI)";

  TweenFillUGUI() = default;
  // A copy looks for its own image.
  TweenFillUGUI(const TweenFillUGUI& other) : AbsTweener(other), from(other.from), to(other.to) {}

  float from = 1.0f;
  float to = 1.0f;

  // The image's fill amount. A missing image is a null-reference error.
  float value();
  void set_value(float amount);

  static TweenFillUGUI* Begin(engine::GameObject* go, float duration, float amount);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Image* image();

  bool m_chached = false;
  engine::Ref<engine::Image> m_sprite;
};

}  // namespace Brumel
