#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class PlayerController;
class StatController;

// The trigger of a hero weapon: during a swing it hurts each enemy in it once.
class Weapon : public engine::Behaviour {
  ENGINE_COMPONENT(Weapon, engine::Behaviour)

 public:
  Weapon();
  Weapon(const Weapon&) = default;

  std::vector<engine::Color> modifiedColors;
  std::vector<engine::Color> originalColors;
  engine::Ref<engine::AudioSource> weaponAudio;
  // The hero, found by its tag.
  static engine::GameObject* thePlayer();
  engine::Ref<PlayerController> playerController;
  engine::Ref<StatController> statController;
  // The enemies hit in this swing; empty slots hold none.
  std::vector<engine::Ref<engine::GameObject>> enemiesHit;
  engine::Ref<engine::GameObject> enemyHitFX;
  engine::Ref<engine::Transform> warriorCenter;
  engine::Ref<engine::ParticleSystem> pSystem;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  // Clips carry no poses, so the blade never sweeps into an enemy that stands in
  // reach when a swing starts: what is already inside counts as met by the swing.
  void OnTriggerStay(engine::Collider* other) override;
  void ClearEnemiesHit();

 private:
  // With every slot taken a hit is dealt unrecorded on entering, never on staying.
  void Strike(engine::Collider* other, bool entering);
};
