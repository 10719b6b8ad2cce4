/*
 * Runs a reusable projectile through the cycle IDLE, RUN, HIT and back to IDLE. Init dresses it
 * for the attack type and launches it, Update carries it forward, and OnTriggerEnter delivers the
 * damage and starts the Impact coroutine, which plays sound and sparks. Both a timeout and the end
 * of Impact lead to DisableFireball, which hides everything and makes the object available to Init
 * again. The state field guards each step, so a projectile in flight or still showing its impact
 * cannot be relaunched.
 */
#include "game/combat/enemies/Arrow.h"

#include <memory>

#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/LaunchPoint.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Arrow);

namespace {

// With kSpeed this limits the reach to about 30 units: 3 seconds at 10 units a second.
constexpr float kFlightTime = 3.0f;
constexpr float kSpeed = 10.0f;
constexpr float kImpactLook = 0.5f;

void Show(engine::GameObject* effect, bool active) {
  if (effect != nullptr) effect->SetActive(active);
}

engine::ParticleSystem* Particles(engine::GameObject* effect) {
  return effect != nullptr ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void Arrow::DeclareFields(engine::FieldTable& fields) {
  fields.Add("fireballHit", &Arrow::fireballHit);
  fields.Add("core", &Arrow::core);
  fields.Add("sparks", &Arrow::sparks);
  fields.Add("dragonCoreR", &Arrow::dragonCoreR);
  fields.Add("dragonSparksR", &Arrow::dragonSparksR);
  fields.Add("dragonCoreG", &Arrow::dragonCoreG);
  fields.Add("dragonSparksG", &Arrow::dragonSparksG);
  fields.Add("dragonCoreB", &Arrow::dragonCoreB);
  fields.Add("dragonSparksB", &Arrow::dragonSparksB);
  fields.Add("dragonCoreY", &Arrow::dragonCoreY);
  fields.Add("dragonSparksY", &Arrow::dragonSparksY);
  fields.Add("attackType", &Arrow::attackType);
}

// Lets DisableFireball be called by name through the message system, so renaming the method must
// leave this string alone.
void Arrow::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"DisableFireball", &Arrow::DisableFireball}});
}

// Returns null for WEAPON and SKILL, which have no look of their own, and also when the field is
// unset; callers must check.
engine::GameObject* Arrow::CoreOf(DamageInfo::ATTACK_TYPE kind) const {
  switch (kind) {
    case DamageInfo::ATTACK_TYPE::ARROW:
      return core.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_R:
      return dragonCoreR.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_G:
      return dragonCoreG.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_B:
      return dragonCoreB.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_Y:
      return dragonCoreY.get();
    default:
      return nullptr;
  }
}

// Mirrors CoreOf for the impact effect. On null, Impact skips the sparks and their half-second
// wait.
engine::GameObject* Arrow::SparksOf(DamageInfo::ATTACK_TYPE kind) const {
  switch (kind) {
    case DamageInfo::ATTACK_TYPE::ARROW:
      return sparks.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_R:
      return dragonSparksR.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_G:
      return dragonSparksG.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_B:
      return dragonSparksB.get();
    case DamageInfo::ATTACK_TYPE::DRAGONBREATH_Y:
      return dragonSparksY.get();
    default:
      return nullptr;
  }
}

// Returns false and changes nothing while the projectile is in flight or showing its impact.
// Otherwise it first resets through DisableFireball, because the last launch may have used another
// attack type; that also deactivates the object and sets IDLE, so activation and RUN have to come
// afterwards.
bool Arrow::Init(const LaunchPoint& launchPoint, const DamageInfo& info,
                 const engine::AudioClip& audio) {
  // 1.
  if (state == FIREBALL_STATE::HIT || state == FIREBALL_STATE::RUN) return false;
  // 2.
  DisableFireball();
  // 3.
  hitSound = audio;
  damageInfo = info;
  // 4.
  transform()->set_position(launchPoint.pos);
  transform()->set_rotation(launchPoint.rot);
  // 5.
  if (engine::GameObject* look = CoreOf(info.attackType)) {
    look->SetActive(true);
    // The plain arrow's core is only switched on; the dragon breath cores also have their
    // particles started here.
    if (info.attackType != DamageInfo::ATTACK_TYPE::ARROW) {
      if (engine::ParticleSystem* particles = Particles(look)) particles->Play();
    }
  }
  // 6.
  gameObject()->SetActive(true);
  timeStart = engine::Time::time();
  // When a target is set, this replaces the launch point's rotation, so it must follow the
  // placement above.
  if (const engine::GameObject* aim = Globals::arrowTarget.get()) {
    transform()->LookAt(aim->transform()->position());
  }
  state = FIREBALL_STATE::RUN;
  return true;
}

void Arrow::Update() {
  if (state != FIREBALL_STATE::RUN) return;
  if (engine::Time::time() - timeStart > kFlightTime) {
    DisableFireball();
    return;
  }
  // At 10 units a second, a frame of 0.02 seconds moves it 0.2 units.
  transform()->Translate(engine::Vector3::forward() * (kSpeed * engine::Time::deltaTime()));
}

void Arrow::OnTriggerEnter(engine::Collider* other) {
  // 1.
  if (state != FIREBALL_STATE::RUN || other == nullptr) return;
  // Such volumes are passed through: the state stays RUN, so a later contact can still hit.
  if (other->gameObject()->CompareTag("LogicCollider")) return;
  // 2.
  state = FIREBALL_STATE::HIT;
  // The state is already HIT here, so a second collider touched by the same projectile gets no
  // damage. Objects without an ApplyDamage receiver, such as plain scenery, still stop it.
  other->gameObject()->SendMessage("ApplyDamage", damageInfo,
                                   engine::SendMessageOptions::DontRequireReceiver);
  StartCoroutine(Impact());
}

engine::Routine Arrow::Impact() {
  // 3.
  const bool sound = !hitSound.name.empty();
  if (sound) {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) {
      // Plays a copy of the clip, independent of hitSound, which the next Init overwrites.
      source->PlayOneShot(std::make_shared<const engine::AudioClip>(hitSound));
    }
  }
  // 4.
  const DamageInfo::ATTACK_TYPE kind = damageInfo.attackType;
  if (engine::GameObject* impact = SparksOf(kind)) {
    if (engine::ParticleSystem* flight = Particles(CoreOf(kind))) {
      flight->Stop();
      // Stop ends the emission, and Clear also removes the particles already out, so the arrow
      // vanishes at once while a breath may fade.
      if (kind == DamageInfo::ATTACK_TYPE::ARROW) flight->Clear();
    }
    impact->SetActive(true);
    engine::ParticleSystem* particles = Particles(impact);
    if (particles != nullptr) particles->Play();
    // This wait and the sound's add up: with sparks and a clip of 1.2 seconds, the projectile
    // stays in HIT for about 1.7 seconds.
    co_await engine::WaitForSeconds{kImpactLook};
    if (particles != nullptr) particles->Stop();
  }
  // 5.
  if (sound) co_await engine::WaitForSeconds{hitSound.length};
  // Left until last because it deactivates the object that carries the audio source and the
  // sparks.
  DisableFireball();
}

// Hides the effects of every attack type rather than just the current one, so it needs no
// knowledge of the last launch and can be repeated without harm. Unset effects are skipped by
// Show.
void Arrow::DisableFireball() {
  Show(core.get(), false);
  Show(sparks.get(), false);
  gameObject()->SetActive(false);
  state = FIREBALL_STATE::IDLE;
  for (engine::GameObject* effect :
       {dragonCoreR.get(), dragonSparksR.get(), dragonCoreG.get(), dragonSparksG.get(),
        dragonCoreB.get(), dragonSparksB.get(), dragonCoreY.get(), dragonSparksY.get()}) {
    Show(effect, false);
  }
}
