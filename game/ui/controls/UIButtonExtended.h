#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"

// A colour-tinting button that can be locked: the skill and attack buttons of
// the game scene. It is usable while its collider is enabled; the hero reads
// `isClicked()` every frame, so holding it down is the input.
class UIButtonExtended : public engine::Behaviour {
  ENGINE_COMPONENT(UIButtonExtended, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  UIButtonExtended() = default;
  UIButtonExtended(const UIButtonExtended&) = default;

  // The object whose colour is tinted; the button's own when none.
  engine::Ref<engine::GameObject> tweenTarget;
  engine::Color hover = engine::Color(0.6f, 1.0f, 0.2f, 1.0f);
  engine::Color pressed = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
  engine::Color disabledColor = engine::Color::grey();
  engine::Color lockedColor = engine::Color::grey();
  float duration = 0.2f;
  bool IsUnlocked = false;
  // Whether the button should be usable when it starts.
  bool IsEnabled = false;

  // The colour at rest: the target's widget's, else its renderer's material's,
  // else its light's, read at set-up.
  engine::Color defaultColor();
  void set_defaultColor(const engine::Color& color);
  // The collider's enabled flag (false without a collider); setting it recolours.
  bool isEnabled() const;
  void set_isEnabled(bool enabled);
  // Pressed and not yet released.
  bool isClicked() const { return mIsClicked; }

  void Init();
  void UpdateColor(bool shouldBeEnabled, bool immediate);

  // Usable when unlocked and `state`.
  void Enable(bool state);
  void Lock();
  void Unlock();

  void OnHover(bool isOver);
  void OnPress(bool isDown);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Color mColor = engine::Color::white();
  bool mInitDone = false;
  bool mStarted = false;
  bool mHighlighted = false;
  bool mIsClicked = false;
};
