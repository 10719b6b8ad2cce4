/*
 * Keeps one input state per runtime, which the Simulate and Set calls write and the Get calls
 * poll. Held keys and buttons last until released, while their down and up edges and the touches
 * age at each input phase through BeginFrame. Mouse buttons share the key sets under their own
 * codes. Named axes and buttons are checked against one fixed list before the state is touched.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 11> kInputNames = {
    "Horizontal",
    "Vertical",
    "Fire1",
    "Fire2",
    "Fire3",
    "Jump",
    "Submit",
    "Cancel",
    "Mouse X",
    "Mouse Y",
    "Mouse ScrollWheel",
};

// An edge (went down, went up) is fresh until an input phase has passed over it,
// and goes at the next one.
template <typename Key>
class Edges {
 public:
  // Adding a key again makes its edge fresh once more, so it lasts through one more input phase.
  void Add(const Key& key) { seen_[key] = false; }
  bool Has(const Key& key) const { return seen_.count(key) != 0; }
  void BeginFrame() {
    // Erasing must come before marking, or an edge would vanish at the first phase. A key pressed
    // between frames 1 and 2 is marked as frame 2 begins, is seen all through it, and is erased as
    // frame 3 begins.
    std::erase_if(seen_, [](const auto& entry) { return entry.second; });
    for (auto& entry : seen_) entry.second = true;
  }

 private:
  std::map<Key, bool> seen_;
};

class InputState {
 public:
  InputState() {
    // The handler looks the state up again on each call and holds no pointer to this object.
    Runtime::Current().inputHandlers().push_back(
        [] { Runtime::Current().Service<InputState>().BeginFrame(); });
  }

  void BeginFrame() {
    keysDown.BeginFrame();
    keysUp.BeginFrame();
    buttonsDown.BeginFrame();
    buttonsUp.BeginFrame();
    std::vector<Touch> kept;
    std::vector<bool> keptSeen;
    // A touch not yet seen passes through unchanged, so the game gets one frame with its injected
    // phase and movement. From the next phase on it is dropped if ended or cancelled, and
    // otherwise rests with no movement.
    for (size_t i = 0; i < touches.size(); ++i) {
      Touch touch = touches[i];
      if (touchSeen[i]) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
      }
      kept.push_back(touch);
      keptSeen.push_back(true);
    }
    touches = std::move(kept);
    touchSeen = std::move(keptSeen);
  }

  std::set<int32_t> keysHeld;
  Edges<int32_t> keysDown;
  Edges<int32_t> keysUp;
  std::set<std::string, std::less<>> buttonsHeld;
  Edges<std::string> buttonsDown;
  Edges<std::string> buttonsUp;
  std::map<std::string, float, std::less<>> axes;
  std::vector<Touch> touches;
  // Runs parallel to touches, index by index; both must grow and shrink together.
  std::vector<bool> touchSeen;
  Vector3 mousePosition;
  DeviceOrientation orientation = DeviceOrientation::Unknown;
};

InputState& State() {
  return Runtime::Current().Service<InputState>();
}

int32_t Code(KeyCode key) {
  return static_cast<int32_t>(key);
}
// Button 1 becomes the code one above Mouse0, so GetKey with that code reports the same press.
int32_t MouseCode(int32_t button) {
  return Code(KeyCode::Mouse0) + button;
}

// The kind only words the error: an axis name also passes as a button name, and then reads as not
// held unless injected.
bool KnownName(std::string_view name, std::string_view kind) {
  if (std::find(kInputNames.begin(), kInputNames.end(), name) != kInputNames.end()) return true;
  Debug::LogError("Input " + std::string(kind) + " " + std::string(name) + " is not setup.");
  return false;
}

void KeyDown(int32_t code) {
  InputState& state = State();
  // Only a key not already held makes an edge, so repeated downs count as one press. A press and
  // release between two frames leaves the key not held, yet both its edges show in the next frame.
  if (state.keysHeld.insert(code).second) state.keysDown.Add(code);
}

void KeyUp(int32_t code) {
  InputState& state = State();
  if (state.keysHeld.erase(code) != 0) state.keysUp.Add(code);
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return State().keysHeld.count(Code(key)) != 0;
}
bool Input::GetKeyDown(KeyCode key) {
  return State().keysDown.Has(Code(key));
}
bool Input::GetKeyUp(KeyCode key) {
  return State().keysUp.Has(Code(key));
}

bool Input::GetMouseButton(int32_t button) {
  return State().keysHeld.count(MouseCode(button)) != 0;
}
bool Input::GetMouseButtonDown(int32_t button) {
  return State().keysDown.Has(MouseCode(button));
}
bool Input::GetMouseButtonUp(int32_t button) {
  return State().keysUp.Has(MouseCode(button));
}
Vector3 Input::mousePosition() {
  return State().mousePosition;
}

int32_t Input::touchCount() {
  return static_cast<int32_t>(State().touches.size());
}
// The reference is to the live list, so a later injection or input phase changes what it shows;
// GetTouch gives a copy.
const std::vector<Touch>& Input::touches() {
  return State().touches;
}

Touch Input::GetTouch(int32_t index) {
  const std::vector<Touch>& all = State().touches;
  if (index < 0 || static_cast<size_t>(index) >= all.size()) {
    throw std::out_of_range("Index out of bounds.");
  }
  return all[static_cast<size_t>(index)];
}

float Input::GetAxis(std::string_view axisName) {
  if (!KnownName(axisName, "Axis")) return 0.0f;
  const auto& axes = State().axes;
  const auto it = axes.find(axisName);
  return it == axes.end() ? 0.0f : it->second;
}

float Input::GetAxisRaw(std::string_view axisName) {
  return GetAxis(axisName);
}

bool Input::GetButton(std::string_view buttonName) {
  if (!KnownName(buttonName, "Button")) return false;
  const auto& held = State().buttonsHeld;
  return held.find(buttonName) != held.end();
}

bool Input::GetButtonDown(std::string_view buttonName) {
  if (!KnownName(buttonName, "Button")) return false;
  return State().buttonsDown.Has(std::string(buttonName));
}

bool Input::GetButtonUp(std::string_view buttonName) {
  if (!KnownName(buttonName, "Button")) return false;
  return State().buttonsUp.Has(std::string(buttonName));
}

DeviceOrientation Input::deviceOrientation() {
  return State().orientation;
}

void Input::SimulateKeyDown(KeyCode key) {
  KeyDown(Code(key));
}
void Input::SimulateKeyUp(KeyCode key) {
  KeyUp(Code(key));
}
void Input::SimulateMouseButtonDown(int32_t button) {
  KeyDown(MouseCode(button));
}
void Input::SimulateMouseButtonUp(int32_t button) {
  KeyUp(MouseCode(button));
}
void Input::SetMousePosition(const Vector3& position) {
  State().mousePosition = position;
}

// The last injection for a finger wins: a move sent before the frame has seen the began phase
// replaces it.
void Input::SimulateTouch(const Touch& touch) {
  InputState& state = State();
  for (size_t i = 0; i < state.touches.size(); ++i) {
    if (state.touches[i].fingerId == touch.fingerId) {
      state.touches[i] = touch;
      state.touchSeen[i] = false;
      return;
    }
  }
  state.touches.push_back(touch);
  state.touchSeen.push_back(false);
}

void Input::SetAxis(std::string_view axisName, float value) {
  if (!KnownName(axisName, "Axis")) return;
  // The value stays until it is set again, since the input phase leaves axes alone. It is stored
  // without clamping.
  State().axes[std::string(axisName)] = value;
}

void Input::SimulateButtonDown(std::string_view buttonName) {
  if (!KnownName(buttonName, "Button")) return;
  InputState& state = State();
  if (state.buttonsHeld.insert(std::string(buttonName)).second) {
    state.buttonsDown.Add(std::string(buttonName));
  }
}

void Input::SimulateButtonUp(std::string_view buttonName) {
  if (!KnownName(buttonName, "Button")) return;
  InputState& state = State();
  const auto it = state.buttonsHeld.find(buttonName);
  // Releasing a button that is not held leaves no up edge.
  if (it == state.buttonsHeld.end()) return;
  state.buttonsHeld.erase(it);
  state.buttonsUp.Add(std::string(buttonName));
}

void Input::SetDeviceOrientation(DeviceOrientation orientation) {
  State().orientation = orientation;
}

}  // namespace engine
