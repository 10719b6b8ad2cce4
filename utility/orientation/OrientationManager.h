#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/input/Input.h"
#include "utility/BrumelClass.h"
#include "utility/Singleton.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Polls how the device is held and raises `onOrientationChange` when it turns to
// an orientation of a group it is told to detect (portrait, landscape, face up
// or down). Survives scene loads; `enabled` can make one on demand.
class OrientationManager : public Singleton<OrientationManager> {
  ENGINE_COMPONENT(OrientationManager, Singleton<OrientationManager>)
  BRUMEL_CLASS(OrientationManager, InstantiatedManager)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Managers/Orientation Manager (God Class)";

  // Whether an instance exists and its object is active.
  static bool enabled();
  // True shows the instance, making one on "_OrientationManager" when there is
  // none; false hides it when there is one.
  static void set_enabled(bool value);

  OrientationManager() = default;
  OrientationManager(const OrientationManager&) = default;

  float frequency() const { return m_frequency; }
  void set_frequency(float seconds) { m_frequency = seconds; }
  bool detectPortrait() const { return m_detectPortrait; }
  void set_detectPortrait(bool value) { m_detectPortrait = value; }
  bool detectLandscape() const { return m_detectLandscape; }
  void set_detectLandscape(bool value) { m_detectLandscape = value; }
  bool detectFace() const { return m_detectFace; }
  void set_detectFace(bool value) { m_detectFace = value; }
  engine::DeviceOrientation lastOrientation() const { return m_lastOrientation; }

  void Setup(bool detectPortrait, bool detectLandscape, bool detectFace);

  base::Event<engine::DeviceOrientation>& onOrientationChange() { return m_onOrientationChange; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static std::string OrientationName(engine::DeviceOrientation orientation);
  static void DeclareFields(engine::FieldTable& fields);

 private:
  engine::Routine Watch();
  bool Detects(engine::DeviceOrientation orientation) const;
  void Report(engine::DeviceOrientation orientation);

  float m_frequency = 0.42f;
  bool m_detectPortrait = true;
  bool m_detectLandscape = true;
  bool m_detectFace = false;
  engine::DeviceOrientation m_lastOrientation = engine::DeviceOrientation::Unknown;
  base::Event<engine::DeviceOrientation> m_onOrientationChange;
  engine::RoutineHandle m_watch;
};

}  // namespace Brumel
