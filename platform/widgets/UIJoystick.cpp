/*
 * Turns touch messages into thumb movement around a centre, userInitTouchPos. OnPress fixes that
 * centre, DragStep measures the touch against it, and ResetJoystick puts the thumb back on it at
 * release. In centring mode, release also starts a delayed fade, which the next press cancels. The
 * list of sticks, its flag and the centring mode are shared by all sticks through State.
 */
#include "platform/widgets/UIJoystick.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/UICamera.h"

namespace {

// Shared by all sticks: enumerated tells whether the list has been filled, and centerOnPress holds
// what the last stick to wake read from the preference.
struct Shared {
  std::vector<engine::Ref<UIJoystick>> joysticks;
  bool enumerated = false;
  bool centerOnPress = false;
};

Shared& State() {
  static Shared shared;
  return shared;
}

// Gives the shared state its defaults again, which also makes the next Update list the sticks
// anew.
const engine::StaticsRegistration kReset{"UIJoystick", [] { State() = Shared(); }};

}  // namespace

std::vector<engine::Ref<UIJoystick>>& UIJoystick::joysticks() {
  return State().joysticks;
}
bool UIJoystick::enumeratedJoysticks() {
  return State().enumerated;
}
bool UIJoystick::centerOnPress() {
  return State().centerOnPress;
}

void UIJoystick::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"OnPress", &UIJoystick::OnPress},
      {"OnDrag", &UIJoystick::OnDrag},
  });
}

void UIJoystick::Awake() {
  userInitTouchPos = engine::Vector3::zero();
  // A missing preference counts as 1; a value other than 1 turns centring off.
  State().centerOnPress = engine::PlayerPrefs::GetInt("CenterOnPress", 1) == 1;
  // The mode decides scale and radius together, replacing whatever they held before Awake.
  if (State().centerOnPress) {
    scale = engine::Vector3::one();
    radius = 20.0f;
  } else {
    scale = engine::Vector3(20.0f, 20.0f, 20.0f);
    radius = 30.0f;
  }
}

void UIJoystick::Start() {
  if (State().centerOnPress) StartFadeOut();
}

void UIJoystick::Update() {
  Shared& shared = State();
  // The first stick to update fills the list for all of them; the others return here until Disable
  // clears the flag.
  if (shared.enumerated) return;
  shared.joysticks.clear();
  engine::Runtime::Current().ForEachActiveObject([&](engine::GameObject& go) {
    for (UIJoystick* stick : go.GetComponents<UIJoystick>()) shared.joysticks.emplace_back(stick);
    return true;
  });
  shared.enumerated = true;
}

void UIJoystick::StartFadeOut() {
  // No fade is started while the object or one of its parents is inactive.
  if (gameObject()->activeInHierarchy()) StartCoroutine(FadeOut());
}

// Runs as a coroutine, so a press during the delay can stop it before a widget has been touched.
// Just the alpha changes; each widget keeps its colour.
engine::Routine UIJoystick::FadeOut() {
  co_await engine::WaitForSeconds{fadeOutDelay};
  for (const engine::Ref<UIWidget>& ref : widgetsToFade) {
    UIWidget* widget = ref.get();
    if (widget == nullptr) continue;
    engine::Color faded = widget->color();
    faded.a = fadeOutAlpha;
    TweenColor::Begin(widget->gameObject(), 0.5f, faded)->method = UITweener::Method::EaseOut;
  }
}

void UIJoystick::OnPress(bool pressed) {
  engine::Transform* thumb = target.get();
  if (thumb == nullptr) return;
  if (!pressed) {
    mPressed = false;
    ResetJoystick();
    return;
  }
  mPressed = true;
  // Cancels a fade still waiting from the last release, which would otherwise dim the stick under
  // the finger.
  StopAllCoroutines();

  const float now = engine::Time::time();
  // With a window of 0.5 and a last press at 10.0, a press at 10.4 is a double tap and one at 10.5
  // is not.
  if (now < lastTapTime + doubleTapTimeWindow) {
    if (doubleTapMessageTarget && !doubleTabMethodeName.empty()) {
      doubleTapMessageTarget->SendMessage(doubleTabMethodeName,
                                          engine::SendMessageOptions::DontRequireReceiver);
      ++tapCount;
    } else {
      engine::Debug::LogWarning("Double Tab on Joystick but no Reciever or Methodename available",
                                this);
    }
  } else {
    tapCount = 1;
  }
  // Stored for double taps too, so a third quick press is measured from the second.
  lastTapTime = now;

  const engine::Vector2 touch = UICamera::lastTouchPosition();
  if (!State().centerOnPress) {
    // Without centring the thumb's resting place is the centre, and the thumb moves towards the
    // touch at once. This relies on ResetJoystick having put it back after the last press.
    userInitTouchPos = thumb->position();
    DragStep();
    return;
  }
  // With centring the touch itself becomes the centre, so there is no offset to apply yet; the
  // first drag supplies one.
  userInitTouchPos = engine::Vector3(touch.x, touch.y, 0.0f);
  for (const engine::Ref<UIWidget>& ref : widgetsToFade) {
    if (UIWidget* widget = ref.get()) {
      TweenColor::Begin(widget->gameObject(), 0.1f, engine::Color::white())->method =
          UITweener::Method::EaseIn;
    }
  }
  for (const engine::Ref<engine::Transform>& ref : widgetsToCenter) {
    if (engine::Transform* moved = ref.get()) moved->set_position(userInitTouchPos);
  }
}

void UIJoystick::OnDrag(engine::Vector2) {
  if (target) DragStep();
}

// Does not check target for null: OnPress and OnDrag do so before they call it.
void UIJoystick::DragStep() {
  engine::Transform* thumb = target.get();
  const engine::Vector2 touch = UICamera::lastTouchPosition();
  engine::Vector3 offset = engine::Vector3(touch.x, touch.y, 0.0f) - userInitTouchPos;
  if (offset.x != 0.0f || offset.y != 0.0f) {
    // The scale applies along the thumb's own axes, so the offset is turned into them, scaled and
    // turned back. With a scale of 20 on each axis, an offset of 1 unit becomes 20.
    offset = thumb->InverseTransformDirection(offset);
    offset.Scale(scale);
    offset = thumb->TransformDirection(offset);
    offset.z = 0.0f;
  }
  engine::Vector3 placed = userInitTouchPos + offset;
  placed.z = 0.0f;
  thumb->set_position(placed);

  // The dead zone and the radius are compared with the local position, so they are in the units of
  // the thumb's parent.
  const engine::Vector3 local = thumb->localPosition();
  const float length = local.magnitude();
  if (length < deadZone) {
    position = engine::Vector2::zero();
    thumb->set_localPosition(engine::Vector3::zero());
  } else if (length > radius) {
    // Keeps the direction and shortens the length: with radius 20, a local (30, 40) of length 50
    // becomes (12, 16).
    const engine::Vector3 rim = local.normalized() * radius;
    thumb->set_localPosition(rim);
    position = engine::Vector2(rim.x, rim.y);
    // Only a freshly read position is scaled: scaling the one kept from an
    // earlier drag again would shrink it with every move inside the rim.
    if (normalize) {
      position = position / radius *
                 engine::Mathf::Clamp01(engine::Mathf::InverseLerp(radius, deadZone, 1.0f));
    }
  }
}

void UIJoystick::ResetJoystick() {
  tapCount = 0;
  position = engine::Vector2::zero();
  // After a centred press this is where the finger landed, so the stick stays there rather than
  // going back to an earlier place.
  if (engine::Transform* thumb = target.get()) thumb->set_position(userInitTouchPos);
  if (State().centerOnPress) StartFadeOut();
}

// The object goes off first, so the next Update of another stick lists the active sticks without
// this one. Until then the old list stays.
void UIJoystick::Disable() {
  gameObject()->SetActive(false);
  State().enumerated = false;
}

void UIJoystick::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &UIJoystick::target);
  fields.Add("scale", &UIJoystick::scale);
  fields.Add("radius", &UIJoystick::radius);
  fields.Add("normalize", &UIJoystick::normalize);
  fields.Add("deadZone", &UIJoystick::deadZone);
  fields.Add("fadeOutAlpha", &UIJoystick::fadeOutAlpha);
  fields.Add("fadeOutDelay", &UIJoystick::fadeOutDelay);
  fields.Add("widgetsToFade", &UIJoystick::widgetsToFade);
  fields.Add("widgetsToCenter", &UIJoystick::widgetsToCenter);
  fields.Add("doubleTapTimeWindow", &UIJoystick::doubleTapTimeWindow);
  fields.Add("doubleTapMessageTarget", &UIJoystick::doubleTapMessageTarget);
  fields.Add("doubleTabMethodeName", &UIJoystick::doubleTabMethodeName);
}

ENGINE_REGISTER_COMPONENT(UIJoystick);
