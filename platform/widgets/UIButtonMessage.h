#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// Sends the named message `functionName` to `target` (its own object when none)
// on the chosen kind of touch, with the button's own object as the argument and
// no receiver required. Target and name may be changed at any time; the message
// "Send" presses the button from code.
class UIButtonMessage : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonMessage, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class Trigger {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    OnDoubleClick = 5
  };

  UIButtonMessage() = default;
  UIButtonMessage(const UIButtonMessage&) = default;

  engine::Ref<engine::GameObject> target;
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  // Also to every active object below the target.
  bool includeChildren = false;

  void Send();

  static void DeclareMessages(engine::MessageTable& table);
  void OnClick();
  void OnDoubleClick();
  void OnPress(bool isDown);
  void OnHover(bool isOver);
};
