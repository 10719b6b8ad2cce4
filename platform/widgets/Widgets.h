#pragma once

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"

// Touches and reads for tests and tools, the way a finger and an eye would use
// the interface. Touches go through `UICamera`, so disabled buttons and inactive
// objects ignore them as they would on a device.
class Widgets {
 public:
  // A touch goes down on the object (at `position` when given) and stays down
  // until `Release`, across frames.
  static void Press(engine::GameObject* go);
  static void Press(engine::GameObject* go, const engine::Vector2& position);
  // The touch comes up; over the object it clicks.
  static void Release(engine::GameObject* go, bool over = true);
  static void Click(engine::GameObject* go);
  // Two clicks in a row.
  static void DoubleClick(engine::GameObject* go);
  static void Hover(engine::GameObject* go, bool over = true);
  // The held touch moves to `position`.
  static void Drag(engine::GameObject* go, const engine::Vector2& position);

  // The text a label on the object shows (colour codes removed), or "".
  static std::string Text(const engine::GameObject* go);
  // Whether a button on the object is held down.
  static bool IsPressed(const engine::GameObject* go);
};
