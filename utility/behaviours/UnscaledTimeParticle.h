#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/ParticleSystem.h"

namespace Brumel {

// Keeps the particle effect on its object running on real time while the game
// is paused; at other time scales the engine runs it as usual.
class UnscaledTimeParticle : public engine::Behaviour {
  ENGINE_COMPONENT(UnscaledTimeParticle, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Particles/Unscaled Time Particles";

  engine::Ref<engine::ParticleSystem> particleSystem;

  void Awake() override;
  // A missing particle system is a null-reference error.
  void Update() override;
};

}  // namespace Brumel
