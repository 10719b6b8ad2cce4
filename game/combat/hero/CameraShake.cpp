/*
 * Jolts the camera around its starting position with random offsets that fade out. Shake starts
 * the routine, which turns SmoothFollow off for its duration and back on at the end.
 */
#include "game/combat/hero/CameraShake.h"

#include "game/combat/hero/SmoothFollow.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

ENGINE_REGISTER_COMPONENT(CameraShake);

namespace {

const engine::StaticsRegistration kReset{"CameraShake", [] { CameraShake::m_instance = {}; }};

}  // namespace

void CameraShake::Awake() {
  m_instance = engine::Ref<CameraShake>(this);
}

void CameraShake::OnDestroy() {
  // An older instance that goes away late mustn't clear a newer one's entry.
  if (m_instance.get() == this) m_instance = {};
}

void CameraShake::Shake(float magnitude, float duration) {
  if (m_isShaking) return;
  StartCoroutine(ShakeRoutine(magnitude, duration));
}

engine::Routine CameraShake::ShakeRoutine(float magnitude, float duration) {
  m_isShaking = true;
  const engine::Vector3 start = transform()->position();
  float elapsed = 0.0f;
  if (SmoothFollow* follow = SmoothFollow::instance()) follow->set_enabled(false);
  // The first step at once, then one per physics step.
  while (elapsed < duration) {
    elapsed += engine::Time::fixedDeltaTime();
    const float p = elapsed / duration;
    // Full strength until three quarters through, then down to zero: p = 0.5 gives 1, p = 0.9
    // gives 0.4. The last step has p of at least 1, so the camera ends exactly at its start.
    const float damper = 1.0f - engine::Mathf::Clamp01(4.0f * p - 3.0f);
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    transform()->set_position({start.x + (2.0f * r1 - 1.0f) * magnitude * damper,
                               start.y + (2.0f * r2 - 1.0f) * magnitude * damper, start.z});
    co_await engine::WaitForFixedUpdate{};
  }
  if (SmoothFollow* follow = SmoothFollow::instance()) follow->set_enabled(true);
  m_isShaking = false;
}
