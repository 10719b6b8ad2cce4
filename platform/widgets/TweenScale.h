#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/UITweener.h"

// Scales its object's local scale from `from` to `to`; the eased factor is not
// clamped, so an overshooting curve scales past the ends.
class TweenScale : public UITweener {
  ENGINE_COMPONENT(TweenScale, UITweener)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  TweenScale() = default;
  TweenScale(const TweenScale&) = default;

  engine::Vector3 from = engine::Vector3::one();
  engine::Vector3 to = engine::Vector3::one();

  engine::Vector3 value() const { return transform()->localScale(); }
  void set_value(const engine::Vector3& value) { transform()->set_localScale(value); }

  static TweenScale* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { set_value(from); }
  void SetCurrentValueToEnd() { set_value(to); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
