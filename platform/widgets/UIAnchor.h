#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/widgets/UIWidget.h"

// Keeps its object at a side or corner of the interface's screen (the root's
// virtual screen, centred on the root) or of a container widget (centred on its
// object): the point of `side`, plus `relativeOffset` in fractions of the size,
// plus `pixelOffset` in units. Its depth (z) is left alone.
class UIAnchor : public engine::Behaviour {
  ENGINE_COMPONENT(UIAnchor, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class Side {
    BottomLeft = 0,
    Left = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
    Center = 8,
  };

  UIAnchor() = default;
  UIAnchor(const UIAnchor&) = default;

  Side side = Side::Center;
  engine::Ref<UIWidget> container;
  engine::Vector2 relativeOffset = engine::Vector2::zero();
  engine::Vector2 pixelOffset = engine::Vector2::zero();
  // Place once when it starts, then switch off.
  bool runOnlyOnce = true;

  // Places the object now.
  void Reposition();

  void Start() override;
  void Update() override;
};
