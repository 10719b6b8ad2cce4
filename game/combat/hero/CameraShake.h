#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

// Shakes the camera in its own plane for a moment, fading out over the last
// quarter. While it runs the follow is off, so the shake owns the camera.
class CameraShake : public engine::Behaviour {
  ENGINE_COMPONENT(CameraShake, engine::Behaviour)

 public:
  CameraShake() = default;
  CameraShake(const CameraShake&) = default;

  // The live shake, or none.
  static inline engine::Ref<CameraShake> m_instance;
  static CameraShake* instance() { return m_instance.get(); }

  bool isShaking() const { return m_isShaking; }

  // Starts a shake unless one is running (a second one is dropped, not queued).
  void Shake(float magnitude, float duration);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ShakeRoutine(float magnitude, float duration);

  bool m_isShaking = false;
};
