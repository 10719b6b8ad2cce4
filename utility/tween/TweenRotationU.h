/*
 * A tween kind that turns its object's transform in local space. Its ends are angles while the
 * transform's rotation is a quaternion, so from and to are converted on the way in and out.
 */
#pragma once

#include <string_view>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "utility/tween/AbsTweener.h"

namespace Brumel {

// Turns its object's local rotation between two sets of Euler angles in
// degrees: through every angle between them, or the short way with
// `quaternionLerp`.
class TweenRotationU : public AbsTweener {
  ENGINE_COMPONENT(TweenRotationU, AbsTweener)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tween/Tween RotationU";

  TweenRotationU() = default;
  // mTrans is not copied, so the copy finds its own transform on first use.
  TweenRotationU(const TweenRotationU& other)
      : AbsTweener(other), from(other.from), to(other.to), quaternionLerp(other.quaternionLerp) {}

  // Not limited to one turn: 0 to 720 on one axis spins twice unless quaternionLerp is set.
  engine::Vector3 from = engine::Vector3::zero();
  engine::Vector3 to = engine::Vector3::zero();
  bool quaternionLerp = false;

  engine::Transform* cachedTransform();
  engine::Quaternion value() { return cachedTransform()->localRotation(); }
  void set_value(const engine::Quaternion& value) { cachedTransform()->set_localRotation(value); }

  static TweenRotationU* Begin(engine::GameObject* go, float duration,
                               const engine::Quaternion& rotation);

  // A quaternion holds no count of turns, so the angles read here may differ from those last
  // written, though they describe the same rotation.
  void SetStartToCurrentValue() override { from = value().eulerAngles(); }
  void SetEndToCurrentValue() override { to = value().eulerAngles(); }
  void SetCurrentValueToStart() { set_value(engine::Quaternion::Euler(from)); }
  void SetCurrentValueToEnd() { set_value(engine::Quaternion::Euler(to)); }

  static void DeclareFields(engine::FieldTable& fields);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Ref<engine::Transform> mTrans;
};

}  // namespace Brumel
