#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"

// Tints a widget by the touch state of its object: the widget's own colour at
// rest, `hover` under the pointer, `pressed` while held, `disabledColor` when the
// button cannot be used. Each change fades over `duration` real seconds.
class UIButtonColor : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonColor, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

  UIButtonColor() = default;
  UIButtonColor(const UIButtonColor&) = default;

  // The object whose widget is tinted; the button's own when none.
  engine::Ref<engine::GameObject> tweenTarget;
  engine::Color hover = engine::Color(0.88f, 0.88f, 0.88f, 1.0f);
  engine::Color pressed = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
  engine::Color disabledColor = engine::Color::grey();
  float duration = 0.16f;

  // The colour at rest, read from the target's widget when the button sets up.
  engine::Color defaultColor();
  void set_defaultColor(const engine::Color& color);

  State state() const { return mState; }
  void SetState(State state, bool instant);

  // Whether touches reach the button.
  virtual bool isEnabled() const { return isActiveAndEnabled(); }
  // Held down now: true from the press to the release, in every frame between.
  bool isPressed() const { return mPressed; }

  static void DeclareMessages(engine::MessageTable& table);
  virtual void OnHover(bool isOver);
  virtual void OnPress(bool isDown);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnInit();
  engine::Color ColorOf(State state) const;

  bool mInitDone = false;
  engine::Color mDefaultColor = engine::Color::white();
  State mState = State::Normal;
  bool mPressed = false;
};
