/*
 * A tween kind whose target is its object's local scale; the base class supplies the factor, and
 * the value accessors reach the object through the cached transform.
 */
#pragma once

#include <string_view>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "utility/tween/AbsTweener.h"

namespace Brumel {

// Scales its object's local scale between `from` and `to`. Not clamped, so an
// overshooting curve scales past the ends.
class TweenScaleU : public AbsTweener {
  ENGINE_COMPONENT(TweenScaleU, AbsTweener)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tween/Tween ScaleU";

  TweenScaleU() = default;
  // Skips mTrans: a copied reference would go on scaling the source object.
  TweenScaleU(const TweenScaleU& other) : AbsTweener(other), from(other.from), to(other.to) {}

  // One, not zero, so a tweener left at its defaults shows the object at normal size.
  engine::Vector3 from = engine::Vector3::one();
  engine::Vector3 to = engine::Vector3::one();

  engine::Transform* cachedTransform();
  engine::Vector3 value() { return cachedTransform()->localScale(); }
  void set_value(const engine::Vector3& value) { cachedTransform()->set_localScale(value); }

  static TweenScaleU* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  // Applies an end to the object at once; the factor and the play direction stay as they are.
  void SetCurrentValueToStart() { set_value(from); }
  void SetCurrentValueToEnd() { set_value(to); }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Ref<engine::Transform> mTrans;
};

}  // namespace Brumel
