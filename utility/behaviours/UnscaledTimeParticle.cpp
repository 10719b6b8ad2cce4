/*
 * Steps the particle system by hand with the unscaled frame time while the time scale is below
 * 0.01, using the reference that Awake looked up; at 0.01 or above Update does nothing.
 */
#include "utility/behaviours/UnscaledTimeParticle.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"

namespace Brumel {

void UnscaledTimeParticle::Awake() {
  particleSystem = GetComponent<engine::ParticleSystem>();
}

void UnscaledTimeParticle::Update() {
  if (engine::Time::timeScale() >= 0.01f) return;
  engine::Require(particleSystem.get(), "UnscaledTimeParticle: the particle system")
      ->Simulate(engine::Time::unscaledDeltaTime(), true, false);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::UnscaledTimeParticle);
