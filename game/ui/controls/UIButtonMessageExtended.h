#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// A button that sends a named message on a chosen kind of touch, a double tap
// among them, no receiver required. The message "Send" presses it from code.
class UIButtonMessageExtended : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonMessageExtended, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  enum class Trigger : int32_t {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    OnDoubleClick = 5,
  };

  UIButtonMessageExtended() = default;
  UIButtonMessageExtended(const UIButtonMessageExtended&) = default;

  // The receiver; the button's own object when none.
  engine::Ref<engine::GameObject> target;
  // Nothing is sent while it is empty.
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  // Also to every active object below the target, with the button's object as the argument.
  bool includeChildren = false;
  // The receiver is the hero, found when the button starts.
  bool isTargetPlayer = false;

  void Send();

  void OnClick();
  void OnDoubleClick();
  void OnPress(bool isDown);
  void OnHover(bool isOver);

  void Start() override;
  void OnEnable() override;

 private:
  bool mStarted = false;
  bool mHighlighted = false;
};
