#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/UITweener.h"

// Moves its object from `from` to `to`: local position, or world position with
// `worldSpace`. The eased factor is not clamped, so an overshooting curve moves
// past the ends.
class TweenPosition : public UITweener {
  ENGINE_COMPONENT(TweenPosition, UITweener)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  TweenPosition() = default;
  TweenPosition(const TweenPosition&) = default;

  engine::Vector3 from = engine::Vector3::zero();
  engine::Vector3 to = engine::Vector3::zero();
  bool worldSpace = false;

  engine::Vector3 value() const;
  void set_value(const engine::Vector3& value);

  static TweenPosition* Begin(engine::GameObject* go, float duration,
                              const engine::Vector3& position);
  static TweenPosition* Begin(engine::GameObject* go, float duration,
                              const engine::Vector3& position, bool worldSpace);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { set_value(from); }
  void SetCurrentValueToEnd() { set_value(to); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
