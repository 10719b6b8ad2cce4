/*
 * A tween kind whose two ends are points and whose target is its object's transform. Start it with
 * Begin, which takes the present position as the start, or set the ends and call the inherited
 * Play.
 */
#pragma once

#include <string_view>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "utility/tween/AbsTweener.h"

namespace Brumel {

// Moves its object between `from` and `to`: the local position, or the world
// position with `worldSpace`. Not clamped, so an overshooting curve goes past.
class TweenPositionU : public AbsTweener {
  ENGINE_COMPONENT(TweenPositionU, AbsTweener)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tween/Tween PositionU";

  TweenPositionU() = default;
  // Leaves out mTrans, so a copy looks up its own transform instead of moving the original's.
  TweenPositionU(const TweenPositionU& other)
      : AbsTweener(other), from(other.from), to(other.to), worldSpace(other.worldSpace) {}

  engine::Vector3 from = engine::Vector3::zero();
  engine::Vector3 to = engine::Vector3::zero();
  bool worldSpace = false;

  engine::Transform* cachedTransform();
  engine::Vector3 value();
  void set_value(const engine::Vector3& value);

  static TweenPositionU* Begin(engine::GameObject* go, float duration,
                               const engine::Vector3& position);
  static TweenPositionU* Begin(engine::GameObject* go, float duration,
                               const engine::Vector3& position, bool worldSpace);

  // Reset calls this and the next one to put both ends at the present position.
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  // The opposite direction: writes an end to the object without changing the factor.
  void SetCurrentValueToStart() { set_value(from); }
  void SetCurrentValueToEnd() { set_value(to); }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Ref<engine::Transform> mTrans;
};

}  // namespace Brumel
