/*
 * Turns trigger contacts into hits on enemies. Awake collects the hero, its stats, the sound and
 * the hit effect, and both trigger messages lead to Strike, which filters the contact, records the
 * enemy, plays sound and effect and then sends the damage. The list enemiesHit is what limits an
 * enemy to one hit, and it holds until ClearEnemiesHit is called.
 */
#include "game/combat/hero/Weapon.h"

#include "game/combat/DamageInfo.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/stats/StatController.h"
#include "game/core/Constants.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Weapon);

namespace {

// One reference for all weapons; each Awake looks the hero up again and overwrites it.
engine::Ref<engine::GameObject> gPlayer;
const engine::StaticsRegistration kReset{"Weapon", [] { gPlayer = {}; }};

}  // namespace

Weapon::Weapon() : enemiesHit(Constants::MAX_ENEMIES_ON_SCREEN) {}

engine::GameObject* Weapon::thePlayer() {
  return gPlayer.get();
}

void Weapon::Awake() {
  if (engine::Transform* parent = transform()->parent()) {
    weaponAudio = parent->GetComponent<engine::AudioSource>();
  }
  gPlayer = engine::GameObject::FindWithTag("Player");
  if (engine::GameObject* hero = gPlayer.get()) {
    playerController = hero->GetComponent<PlayerController>();
    statController = hero->GetComponent<StatController>();
  }
  enemyHitFX = engine::GameObject::Find("Enemies_HitEffect");
  if (engine::GameObject* center = engine::GameObject::Find("SkillEffectTarget")) {
    warriorCenter = center->transform();
  }
}

void Weapon::ClearEnemiesHit() {
  // Refills the list to its full length with empty slots. Until this runs, an enemy recorded in
  // the last swing is not struck again.
  enemiesHit.assign(static_cast<size_t>(Constants::MAX_ENEMIES_ON_SCREEN), nullptr);
}

void Weapon::OnTriggerEnter(engine::Collider* other) {
  Strike(other, true);
}

void Weapon::OnTriggerStay(engine::Collider* other) {
  Strike(other, false);
}

void Weapon::Strike(engine::Collider* other, bool entering) {
  const PlayerController* hero = playerController.get();
  if (hero == nullptr || hero->state != STATE::ATTACK || other == nullptr) return;
  engine::GameObject* enemy = other->gameObject();
  if (!enemy->CompareTag("Enemy")) return;
  engine::Ref<engine::GameObject>* free = nullptr;
  // The scan goes on after the first free slot, because the enemy may be recorded in a later one.
  for (auto& slot : enemiesHit) {
    engine::GameObject* hit = slot.get();
    if (hit == enemy) return;
    if (hit == nullptr && free == nullptr) free = &slot;
  }
  if (free != nullptr) {
    *free = enemy;
  } else if (!entering) {
    return;
  }
  if (engine::AudioSource* audio = weaponAudio.get()) audio->Play();
  if (engine::GameObject* effect = enemyHitFX.get()) {
    const engine::Vector3 at = enemy->transform()->position();
    const engine::Transform* center = warriorCenter.get();
    // The effect takes x and z from the enemy but its height from warriorCenter, if there is one.
    effect->transform()->set_position(
        {at.x, center != nullptr ? center->position().y : at.y, at.z});
    if (!pSystem) pSystem = effect->GetComponentInChildren<engine::ParticleSystem>();
    if (engine::ParticleSystem* particles = pSystem.get()) {
      // Restarts the particles, children included, and moves them on by 0.005 seconds, so a hit
      // during a running effect begins it anew.
      particles->Simulate(0.005f, true, true);
      particles->Play();
    }
  }
  StatController* stats = statController.get();
  // Damage is read at the moment of the hit. Without stats the message still goes out, with 0
  // damage.
  DamageInfo info(stats != nullptr ? stats->GetStatValue(StatType::Damage) : 0.0f,
                  DamageInfo::ATTACK_TYPE::WEAPON, false, {225.0f, 80.0f});
  enemy->SendMessage("Hit", info);
  if (engine::GameObject* player = gPlayer.get()) player->SendMessage("EnemyHasBeenHit");
}
