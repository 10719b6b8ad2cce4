#pragma once

#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/math/Vector2.h"

// Where touches meet the interface. It remembers what the pointer is over, what
// is held down and the last touch point, and tells objects of touches by named
// messages (no receiver required):
//   "OnHover" (bool)   the pointer came over (true) or left (false) the object
//   "OnPress" (bool)   a touch went down (true) or up (false) on it
//   "OnClick"          a touch went down and up on it
//   "OnDoubleClick"    a second click on it within `doubleClickTime` real seconds
//   "OnDrag" (Vector2) a held touch moved by that many interface units
// An object whose button is disabled, whose colliders are all disabled, or that
// is inactive, gets no touches.
class UICamera {
 public:
  static constexpr float doubleClickTime = 0.25f;

  static engine::GameObject* hoveredObject();
  static engine::GameObject* pressedObject();
  static engine::Vector2 lastTouchPosition();
  static void set_lastTouchPosition(const engine::Vector2& position);
  static bool IsHighlighted(const engine::GameObject* go);

  // Whether touches reach the object now.
  static bool AcceptsTouches(const engine::GameObject* go);

  static void Hover(engine::GameObject* go, bool over);
  static void Press(engine::GameObject* go);
  // Clicks when the touch ends over the object it went down on.
  static void Release(engine::GameObject* go, bool over = true);
  static void Drag(engine::GameObject* go, const engine::Vector2& position);

 private:
  static void Notify(engine::GameObject* go, std::string_view message,
                     const engine::MessageArg& argument);
};
