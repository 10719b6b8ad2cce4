#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

// A panel whose contents move as one: dragging (or code) moves the scroll
// view's own object along its allowed axes. `ResetPosition` puts it back where
// it was when it woke and stops any spring on it.
class UIScrollView : public engine::Behaviour {
  ENGINE_COMPONENT(UIScrollView, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };

  UIScrollView() = default;
  UIScrollView(const UIScrollView&) = default;

  Movement movement = Movement::Horizontal;

  // Moves by `delta`, less the axes the scroll view does not move along.
  void MoveRelative(const engine::Vector3& delta);
  void ResetPosition();
  engine::Vector3 startPosition() const { return mStartPosition; }

  static void DeclareMessages(engine::MessageTable& table);
  void OnDrag(engine::Vector2 delta);

  void Awake() override;

 private:
  engine::Vector3 mStartPosition = engine::Vector3::zero();
};
