/*
 * Keeps the pointer state shared by the whole interface and turns hover, press, release and drag
 * calls into named messages. Press records the held object, and Release and Drag act only for that
 * same object. State is updated before each hover or press message goes out, so handlers that
 * query it, such as UIButtonColor asking IsHighlighted, see the new situation. Callers supply the
 * touch positions: Press does not record one.
 */
#include "platform/widgets/UICamera.h"

#include <algorithm>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/widgets/UIButton.h"

namespace {

struct State {
  engine::Ref<engine::GameObject> hovered;
  engine::Ref<engine::GameObject> pressed;
  engine::Vector2 lastTouch = engine::Vector2::zero();
  engine::Ref<engine::GameObject> lastClicked;
  float lastClickTime = -1000.0f;
};

State& Current() {
  static State state;
  return state;
}

// Resetting assigns a fresh State, which drops hover, press and click history together.
const engine::StaticsRegistration kReset{"UICamera", [] { Current() = State(); }};

}  // namespace

engine::GameObject* UICamera::hoveredObject() {
  return Current().hovered.get();
}
engine::GameObject* UICamera::pressedObject() {
  return Current().pressed.get();
}
engine::Vector2 UICamera::lastTouchPosition() {
  return Current().lastTouch;
}
void UICamera::set_lastTouchPosition(const engine::Vector2& position) {
  Current().lastTouch = position;
}

bool UICamera::IsHighlighted(const engine::GameObject* go) {
  return go != nullptr && Current().hovered.get() == go;
}

bool UICamera::AcceptsTouches(const engine::GameObject* go) {
  if (go == nullptr || !go->activeInHierarchy()) return false;
  // Touches land on colliders: an object that has some takes them only through an enabled one.
  const std::vector<engine::Collider*> colliders = go->GetComponents<engine::Collider>();
  // An object without colliders passes this test; only one whose colliders are all disabled is
  // refused.
  if (!colliders.empty() && std::none_of(colliders.begin(), colliders.end(),
                                         [](const engine::Collider* c) { return c->enabled(); })) {
    return false;
  }
  // One disabled UIButton is enough to block the object, even beside enabled ones.
  for (const UIButton* button : go->GetComponents<UIButton>()) {
    if (!button->isEnabled()) return false;
  }
  return true;
}

void UICamera::Notify(engine::GameObject* go, std::string_view message,
                      const engine::MessageArg& argument) {
  if (go == nullptr || !go->activeInHierarchy()) return;
  go->Send(message, argument, engine::SendMessageOptions::DontRequireReceiver,
           engine::GameObject::Reach::Self);
}

void UICamera::Hover(engine::GameObject* go, bool over) {
  State& state = Current();
  if (over) {
    if (!AcceptsTouches(go)) return;
    engine::GameObject* previous = state.hovered.get();
    // Coming over the same object again sends no second OnHover.
    if (previous == go) return;
    if (previous != nullptr) {
      // Cleared first, so the object being left is no longer highlighted while its handlers run.
      state.hovered = nullptr;
      bool out = false;
      Notify(previous, "OnHover", engine::MessageArg::Of(out));
    }
    state.hovered = go;
    bool in = true;
    // Leaving skips AcceptsTouches, so hover is cleared even if the object was disabled meanwhile.
    // A late leave for an object that is no longer hovered is ignored.
    Notify(go, "OnHover", engine::MessageArg::Of(in));
  } else if (state.hovered.get() == go && go != nullptr) {
    state.hovered = nullptr;
    bool out = false;
    Notify(go, "OnHover", engine::MessageArg::Of(out));
  }
}

void UICamera::Press(engine::GameObject* go) {
  if (!AcceptsTouches(go)) return;
  Current().pressed = go;
  bool down = true;
  Notify(go, "OnPress", engine::MessageArg::Of(down));
}

void UICamera::Release(engine::GameObject* go, bool over) {
  State& state = Current();
  // A release counts only for the held object, so a second release of it does nothing.
  if (go == nullptr || state.pressed.get() != go) return;
  state.pressed = nullptr;
  bool down = false;
  Notify(go, "OnPress", engine::MessageArg::Of(down));
  // The press may have disabled the button or the object; then there is no click.
  if (!over || !AcceptsTouches(go)) return;
  Notify(go, "OnClick", {});
  const float now = engine::Time::unscaledTime();
  // Clicks at 10.0 and 10.2 seconds are 0.2 apart and make a double click. The second one sends
  // OnClick first, then OnDoubleClick.
  if (state.lastClicked.get() == go && now - state.lastClickTime < doubleClickTime) {
    // Forgetting the object keeps a third quick click from pairing with the second; it starts a
    // new pair.
    state.lastClicked = nullptr;
    Notify(go, "OnDoubleClick", {});
    return;
  }
  state.lastClicked = go;
  state.lastClickTime = now;
}

void UICamera::Drag(engine::GameObject* go, const engine::Vector2& position) {
  State& state = Current();
  if (go == nullptr || state.pressed.get() != go) return;
  // Measured from the last recorded point: from (100, 50) to (103, 48) gives (3, -2). Set the
  // touch position before the first drag, or that delta starts from an older point.
  engine::Vector2 delta = position - state.lastTouch;
  state.lastTouch = position;
  Notify(go, "OnDrag", engine::MessageArg::Of(delta));
}
