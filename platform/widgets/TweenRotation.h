#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/UITweener.h"

// Turns its object's local rotation between two sets of Euler angles (degrees):
// through every angle between them, or the short way with `quaternionLerp`.
class TweenRotation : public UITweener {
  ENGINE_COMPONENT(TweenRotation, UITweener)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  TweenRotation() = default;
  TweenRotation(const TweenRotation&) = default;

  engine::Vector3 from = engine::Vector3::zero();
  engine::Vector3 to = engine::Vector3::zero();
  bool quaternionLerp = false;

  engine::Quaternion value() const { return transform()->localRotation(); }
  void set_value(const engine::Quaternion& value) { transform()->set_localRotation(value); }

  static TweenRotation* Begin(engine::GameObject* go, float duration,
                              const engine::Quaternion& rotation);

  void SetStartToCurrentValue() override { from = value().eulerAngles(); }
  void SetEndToCurrentValue() override { to = value().eulerAngles(); }
  void SetCurrentValueToStart() { set_value(engine::Quaternion::Euler(from)); }
  void SetCurrentValueToEnd() { set_value(engine::Quaternion::Euler(to)); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
