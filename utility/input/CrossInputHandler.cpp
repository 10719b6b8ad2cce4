/*
 * Polls the engine's input in Update and turns it into events. Update passes the axes to ReadAxis
 * and the buttons to ReadButton, which choose between FireOnDown and FireOnRelease; the
 * InputActions then works out from its own stored state whether to raise a press, double tap,
 * hold, tap or release. Mouse input goes straight to m_mouse. The static m_instance, set by Awake,
 * is what instance() hands out.
 */
#include "utility/input/CrossInputHandler.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "utility/DebugU.h"

namespace Brumel {

const engine::StaticsRegistration CrossInputHandler::kReset{"CrossInputHandler",
                                                            [] { m_instance = nullptr; }};

// Runs on each frame the input is down; `pressed` keeps onPress and the double-tap test to the
// first of them.
void CrossInputHandler::InputActions::FireOnDown(float axisInput) {
  if (!pressed) {
    onPress();
    const float now = engine::Time::time();
    // Presses at 10.0 and 10.15 make a double tap, as 10.15 <= 10.0 + 0.2.
    if (now <= tapTime + m_doubleTapMinDelay) {
      onDoubleTap();
      // A third press starts over as a single one.
      tapTime = 0.0f;
    } else {
      tapTime = now;
    }
    pressed = true;
  }
  OnHold();
  if (axisInput != 0.0f) onAxis(axisInput);
  tapDuration += engine::Time::deltaTime();
}

void CrossInputHandler::InputActions::FireOnRelease() {
  // An axis at rest calls this every frame, so only the first call after a press may go on.
  if (!pressed) return;
  // With frames of 0.02 s, two held frames total 0.04 and count as a tap; three total 0.06 and do
  // not.
  if (tapDuration <= m_tapMinDelay) OnTap();
  onRelease();
  pressed = false;
  tapDuration = 0.0f;
}

void CrossInputHandler::MouseActions::FireOnDown(int32_t button) {
  if (button == 1) rightMB = true;
  if (button == 0) leftMB = true;
  onPress(button);
}

void CrossInputHandler::MouseActions::FireOnRelease(int32_t button) {
  if (button == 1) rightMB = false;
  if (button == 0) leftMB = false;
  onRelease(button);
}

void CrossInputHandler::MouseActions::FireOnAxis(float x, float y) {
  onMouseAxis(x, y);
}

CrossInputHandler* CrossInputHandler::instance() {
  if (!m_instance) m_instance = engine::FindObjectOfType<CrossInputHandler>();
  if (!m_instance && DebugU::enabled()) {
    engine::Debug::LogWarning("No CrossInputHandler instanse was found");
  }
  return m_instance.get();
}

void CrossInputHandler::Awake() {
  // The handler that wakes last replaces any earlier one.
  m_instance = this;
}

void CrossInputHandler::ReadAxis(std::string_view name, bool raw, InputActions& actions) {
  const float value = raw ? engine::Input::GetAxisRaw(name) : engine::Input::GetAxis(name);
  // The sign is ignored, so an axis that jumps from -1 to 1 between two frames stays one press.
  if (engine::Mathf::Abs(value) >= m_minAxisInput) {
    actions.FireOnDown(value);
  } else {
    actions.FireOnRelease();
  }
}

void CrossInputHandler::ReadButton(std::string_view name, InputActions& actions) {
  if (engine::Input::GetButton(name)) actions.FireOnDown(0.0f);
  if (engine::Input::GetButtonUp(name)) actions.FireOnRelease();
}

void CrossInputHandler::Update() {
  ReadAxis("Horizontal", m_rawAxis, m_axis_hor);
  ReadAxis("Vertical", m_rawAxis, m_axis_ver);

  m_mouse.FireOnAxis(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"));
  if (engine::Input::GetMouseButtonDown(0)) m_mouse.FireOnDown(0);
  if (engine::Input::GetMouseButtonDown(1)) m_mouse.FireOnDown(1);
  if (engine::Input::GetMouseButtonUp(0)) m_mouse.FireOnRelease(0);
  if (engine::Input::GetMouseButtonUp(1)) m_mouse.FireOnRelease(1);

  ReadButton("Fire1", m_fire1);
  ReadButton("Fire2", m_fire2);
  ReadButton("Fire3", m_fire3);
  ReadButton("Jump", m_jump);
  ReadButton("Submit", m_submit);
  ReadButton("Cancel", m_cancel);
}

void CrossInputHandler::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_rawAxis", &CrossInputHandler::m_rawAxis);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::CrossInputHandler);
