#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Light.h"
#include "utility/tween/AbsTweener.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Moves the intensity of the light on its object between `from` and `to`,
// stopping at the ends whatever the curve does.
class TweenLight : public AbsTweener {
  ENGINE_COMPONENT(TweenLight, AbsTweener)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tween/Tween Light";

  TweenLight() = default;
  // A copy looks for its own light.
  TweenLight(const TweenLight& other) : AbsTweener(other), from(other.from), to(other.to) {}

  float from = 1.0f;
  float to = 1.0f;

  // The light's intensity. A missing light is a null-reference error.
  float value();
  void set_value(float intensity);

  static TweenLight* Begin(engine::GameObject* go, float duration, float intensity);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Light* light();

  bool m_chached = false;
  engine::Ref<engine::Light> m_light;
};

}  // namespace Brumel
