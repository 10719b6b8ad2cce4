/*
 * Watches the device's orientation from a coroutine and raises an event when it changes to a
 * detected one. OnEnable starts Watch and OnDisable stops it, so polling runs only while the
 * component is enabled. Watch filters each reading through Detects and passes what is left to
 * Report, which logs it and fires the event. The detect flags and m_frequency are read afresh
 * while the loop runs, so changes to them take effect without a restart.
 */
#include "utility/orientation/OrientationManager.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/input/Screen.h"
#include "utility/ActionExtensions.h"
#include "utility/DebugU.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

using engine::DeviceOrientation;

bool OrientationManager::enabled() {
  return hasInstance() && instance()->gameObject()->activeInHierarchy();
}

void OrientationManager::set_enabled(bool value) {
  if (hasInstance()) {
    instance()->gameObject()->SetActive(value);
    return;
  }
  // Disabling with no instance must not create one.
  if (!value) return;
  engine::GameObject* go = engine::GameObject::Create("_OrientationManager");
  go->AddComponent<OrientationManager>();
  // Keeps the new object alive when another scene is loaded.
  engine::Object::DontDestroyOnLoad(go);
}

void OrientationManager::Setup(bool detectPortrait, bool detectLandscape, bool detectFace) {
  m_detectPortrait = detectPortrait;
  m_detectLandscape = detectLandscape;
  m_detectFace = detectFace;
}

void OrientationManager::Awake() {
  // Comes before the rest because OnEnable compares this object with the registered instance.
  InitSinglenton(true);
  // Overwrites the landscape and portrait flags, whatever they held, with the screen's
  // autorotation settings; m_detectFace is left alone. Use Setup or the setters after Awake to
  // choose otherwise.
  m_detectLandscape =
      engine::Screen::autorotateToLandscapeLeft() || engine::Screen::autorotateToLandscapeRight();
  m_detectPortrait =
      engine::Screen::autorotateToPortrait() || engine::Screen::autorotateToPortraitUpsideDown();
}

void OrientationManager::OnEnable() {
  // A duplicate is destroyed only at the end of the frame, after its first
  // report would already have gone out.
  if (!hasInstance() || instance() != this) return;
  m_watch = StartCoroutine(Watch());
}

void OrientationManager::OnDisable() {
  if (m_watch) StopCoroutine(m_watch);
  // Emptying the handle keeps a later OnDisable from stopping the same routine twice.
  m_watch = engine::RoutineHandle();
}

bool OrientationManager::Detects(DeviceOrientation orientation) const {
  switch (orientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
      return m_detectPortrait;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      return m_detectLandscape;
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::FaceDown:
      return m_detectFace;
    // Unknown belongs to no group, so it is neither reported nor stored as the last orientation.
    default:
      return false;
  }
}

// Each enabling starts this from the top, so the screen's orientation is reported again even when
// it equals m_lastOrientation.
engine::Routine OrientationManager::Watch() {
  co_await engine::WaitForEndOfFrame{};
  const engine::ScreenOrientation screen = engine::Screen::orientation();
  // Only the four held orientations mean the same on the screen and the device.
  if (screen == engine::ScreenOrientation::Portrait ||
      screen == engine::ScreenOrientation::PortraitUpsideDown ||
      screen == engine::ScreenOrientation::LandscapeLeft ||
      screen == engine::ScreenOrientation::LandscapeRight) {
    const auto initial = static_cast<DeviceOrientation>(static_cast<int32_t>(screen));
    if (Detects(initial)) {
      Report(initial);
      m_lastOrientation = initial;
    }
  }
  while (true) {
    // m_frequency is the pause in seconds between polls, not a rate: 0.42 gives a little over two
    // polls a second.
    co_await engine::WaitForSeconds{m_frequency};
    const DeviceOrientation current = engine::Input::deviceOrientation();
    // Undetected readings leave m_lastOrientation as it was. With face detection off, going from
    // portrait to face up and back to portrait raises no event.
    if (current != m_lastOrientation && Detects(current)) {
      // Stored before the report, so a handler that reads lastOrientation() sees the new value.
      m_lastOrientation = current;
      Report(current);
    }
  }
}

void OrientationManager::Report(DeviceOrientation orientation) {
  if (DebugU::enabled()) {
    engine::Debug::Log(
        ObjectExtensions::GetClassLogPrefix<OrientationManager>(EnclosingType::Brackets) +
        " Orientation changed to " + OrientationName(orientation) + ";");
  }
  ActionExtensions::Fire(m_onOrientationChange, orientation);
}

std::string OrientationManager::OrientationName(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::Unknown:
      return "Unknown";
    case DeviceOrientation::Portrait:
      return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::FaceUp:
      return "FaceUp";
    case DeviceOrientation::FaceDown:
      return "FaceDown";
  }
  // Reached only by a value without a case above, which is shown as its number: 42 gives "42".
  return std::to_string(static_cast<int32_t>(orientation));
}

void OrientationManager::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_frequency", &OrientationManager::m_frequency);
  fields.Add("m_detectPortrait", &OrientationManager::m_detectPortrait);
  fields.Add("m_detectLandscape", &OrientationManager::m_detectLandscape);
  fields.Add("m_detectFace", &OrientationManager::m_detectFace);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::OrientationManager);
