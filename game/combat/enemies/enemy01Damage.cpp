// The enemy's hits, death, kill counting and chest drops.

#include <algorithm>
#include <cmath>

#include "game/combat/enemies/EnemyConfig.h"
#include "game/combat/enemies/EnemyLifeBar.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/CameraShake.h"
#include "game/combat/hero/Pickup.h"
#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/ControllerColliderHit.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/widgets/Localization.h"

namespace {

// Upper bound on the life one hit can take, applied after armor is subtracted.
constexpr float kMaxLoss = 1000.0f;
constexpr float kSinkTime = 0.75f;
// The sink loop moves the body only between kSinkDelay and kSinkTime, so it drops about (0.75 -
// 0.15) * 1.25 = 0.75 units.
constexpr float kSinkDelay = 0.15f;
constexpr float kSinkSpeed = 1.25f;
constexpr float kRagdollTime = 2.5f;

// Arcade kills stay out of the achievement and challenge totals; the score and the kill event
// still rise for them.
bool Counts(GAME_MODE mode) {
  return mode != GAME_MODE::ARCADE;
}

}  // namespace

// Runs straight through to the state change; the one wait is for the hit clip, near the end. Hits
// on a dying or dead enemy are dropped, so a kill is scored once.
engine::Routine enemy01::Hit(DamageInfo damageInfo) {
  // 1.
  if (state == STATE::DYING || state == STATE::DEAD) co_return;
  const EnemyConfig* config = conf.get();
  // The config is read further down without another check, so a hit that comes before it is set is
  // logged and costs no life.
  if (config == nullptr) {
    engine::Debug::LogError("enemy01 on \"" + name() + "\": hit before its set-up (field \"conf\")",
                            this);
    co_return;
  }
  // 2.
  wasHit = true;
  // 3.
  const float loss = engine::Mathf::Clamp(damageInfo.damage - armor, 0.0f, kMaxLoss);
  // With damage 30, armor 12 and life 15 the loss is 18 and life stops at 0, not -3. Armor above
  // the damage gives a loss of 0, so a hit can't heal.
  life = std::max(life - loss, 0.0f);
  if constexpr (Constants::CHEATS_ON) life = 0.0f;
  // 4.
  allowPushBack = !isBoss && (damageInfo.pushBack || config->pushBackForce > 0.0f);
  // 5.
  if (EnemyLifeBar* bar = enemyLifeBarComp.get()) {
    // The bar takes a fraction of full life; a maxLife of zero shows as empty instead of dividing
    // by zero.
    bar->SetTarget(transform(), maxLife > 0.0f ? life / maxLife : 0.0f);
  }
  // 6.
  if (mainMat) StartCoroutine(HitFlash());
  // 7.
  if (damageInfo.attackType != DamageInfo::ATTACK_TYPE::SKILL) {
    // Skill hits don't shake the camera. A shake already running makes this call do nothing.
    if (CameraShake* shake = CameraShake::instance()) shake->Shake(0.2f, 0.2f);
  }
  // 8.
  if (life <= 0.0f) {
    Globals::AddScore(1);
    if (Counts(Globals::gameMode)) {
      if (AchievementsManager* achievements = AchievementsManager::instance.get()) {
        achievements->AddToKey("MonsterKillCount", 1, false, true);
      }
      if (ChallengeManager* challenge = ChallengeManager::instance.get()) {
        challenge->AddCount(1,
                            static_cast<int32_t>(ChallengeManager::ChallengeType::MonstersKilled));
        // A boss counts twice: once as a monster above and once as a boss here.
        if (isBoss) {
          challenge->AddCount(1, static_cast<int32_t>(ChallengeManager::ChallengeType::BossKilled));
        }
      }
    }
    PlayEvents::IncrementEvent(PlayEvents::eventKillMonsters, 1);
    // Saved before the state change because Die reads the force point and ragdoll force from it.
    lastHitInfo = damageInfo;
    ChangeState(STATE::DYING);
    co_return;
  }
  // 9.
  wasHit = false;
  // The killing hit returned above with wasHit still true, so an earlier hit still waiting on its
  // clip won't set a dying enemy walking. A surviving enemy plays the hit state if it can be
  // pushed, if its config asks for it on every hit, or if a skill struck it; otherwise it goes
  // straight to WALK.
  if (allowPushBack || config->hitAnimationOnEveryHit ||
      damageInfo.attackType == DamageInfo::ATTACK_TYPE::SKILL) {
    ChangeState(STATE::HIT);
    co_await engine::WaitForSeconds{ClipDuration(Globals::ANIM_HIT1)};
    if (!wasHit) ChangeState(STATE::WALK);
  } else {
    ChangeState(STATE::WALK);
  }
}

// Started as its own routine, so Hit goes on without waiting for the flash to end.
engine::Routine enemy01::HitFlash() {
  ShowMaterials(true);
  co_await engine::WaitForSeconds{Constants::HIT_FLASH_DURATION};
  ShowMaterials(false);
}

void enemy01::ShowMaterials(bool hit) {
  if (engine::Renderer* main = mainRenderer.get())
    main->set_sharedMaterial(hit ? mainHitMat : mainMat);
  const auto& mats = hit ? extraHitMats : extraMats;
  // The renderers and both material lists are matched by index, so the shortest one sets the
  // limit. With 4 renderers, 4 normal and 3 hit materials, the fourth renderer is left alone both
  // ways and can't get stuck in a half-done swap.
  const size_t count =
      std::min(extraRenderers.size(), std::min(extraMats.size(), extraHitMats.size()));
  for (size_t k = 0; k < count; ++k) {
    if (engine::Renderer* each = extraRenderers[k].get()) each->set_sharedMaterial(mats[k]);
  }
}

// Reports the death first, then handles drops, the fall and the sinking, and sets DEAD last. The
// state must stay DYING meanwhile, since OnControllerColliderHit acts in that state alone.
engine::Routine enemy01::Die() {
  // 1.
  switch (Globals::gameMode) {
    case GAME_MODE::DUNGEON:
      if (EnemySpawnPoint* spawner = enemySpawnPoint.get()) spawner->EnemyKilled();
      break;
    case GAME_MODE::ARCADE:
      break;
    default: {
      // The stored object is preferred; the search by name is the fallback when it isn't set.
      engine::GameObject* mode = survival ? survival.get() : engine::GameObject::Find("Survival");
      if (mode != nullptr) {
        mode->SendMessage("EnemyKilled", isBoss);
      } else {
        engine::Debug::LogError(
            "enemy01 on \"" + name() + "\": no \"Survival\" to tell of the death", this);
      }
      break;
    }
  }
  // 2.
  if (engine::GameObject* hero = thePlayer.get()) {
    // The pair is remembered by Ignore, so RestoreIgnoredPairs can switch the collision back on.
    Ignore(hero->GetComponent<engine::Collider>());
  }
  // 3.
  PlayOnce(audioDeath);
  // 4.
  if (isBoss && Globals::gameMode == GAME_MODE::DUNGEON) {
    Globals::ShowOverlayText(Localization::Get("STR_BOSS_ROOM_END"));
  }
  // 5.
  DropChest(Globals::GetChest(isBoss), isBoss);
  // 6.
  if (isBoss) {
    // Runs beside this routine, so the bonus chests fall while the body is still dropping and
    // sinking.
    StartCoroutine(BossGoldDropBonus(
        engine::Random::Range(Constants::BOSS_EXTRA_DROP_MIN, Constants::BOSS_EXTRA_DROP_MAX)));
  }
  // 7.
  if (engine::GameObject* bar = enemyLifeBar.get()) bar->SetActive(false);
  if (useRag) {
    // 8.
    if (engine::Animation* clips = myAnimation.get()) clips->set_enabled(false);
    co_await engine::WaitForEndOfFrame{};
    BroadcastMessage("EnableRagdoll");
    co_await engine::WaitForEndOfFrame{};
    const engine::Vector3 at = transform()->position();
    engine::Vector3 h;
    // A zero force point counts as none given, and the push then follows the hero's facing.
    // Otherwise it points from the hit to the enemy: an enemy at (4, 0, 3) struck from (1, 0, 3)
    // gives h = (1, 0, 0), and a force of (6, 2) with an upright body pushes by (6, 2, 0).
    if (lastHitInfo.forcePoint != engine::Vector3::zero()) {
      h = (at - lastHitInfo.forcePoint).normalized();
    } else if (engine::GameObject* hero = thePlayer.get()) {
      h = hero->transform()->forward();
    }
    const engine::Vector3 push =
        engine::Vector3(h.x, 0.0f, h.z) * lastHitInfo.ragdollOnKillForce.x +
        transform()->up() * lastHitInfo.ragdollOnKillForce.y;
    BroadcastMessage("PushRagdoll", push);
    co_await engine::WaitForSeconds{kRagdollTime};
    BroadcastMessage("DisableRagdoll");
  } else {
    // 9.
    const engine::Animation* clips = myAnimation.get();
    const engine::AnimationState* death =
        clips != nullptr ? clips->GetState(Globals::ANIM_DEATH1) : nullptr;
    // Without a death clip the wait is zero seconds and the body goes on to sink.
    co_await engine::WaitForSeconds{death != nullptr ? death->length() : 0.0f};
  }
  // 10.
  co_await engine::NextFrame{};
  float t = 0.0f;
  while (true) {
    t += engine::Time::deltaTime();
    if (!(t < kSinkTime)) break;
    if (t > kSinkDelay)
      transform()->Translate(-transform()->up() * (kSinkSpeed * engine::Time::deltaTime()),
                             engine::Space::World);
    co_await engine::NextFrame{};
  }
  if (useRag) {
    co_await engine::WaitForEndOfFrame{};
    BroadcastMessage("ResetRoot");
  }
  // No receiver is required here, so an enemy with nothing listening for "Disable" is fine.
  BroadcastMessage("Disable", engine::SendMessageOptions::DontRequireReceiver);
  ChangeState(STATE::DEAD);
}

// Places an existing chest above the enemy and throws it. The boss argument picks the drop chance
// and amount, while the isBoss field sets the throw, so the two can differ for bonus chests.
void enemy01::DropChest(engine::GameObject* targetChest, bool boss) {
  // 1.
  if (boss && engine::Random::Range(0, 100) > Constants::TOURNAMENT_BOSS_GEM_DROP_RATE) return;
  // 2.
  if (targetChest == nullptr) return;
  // 3.
  engine::Rigidbody* body = targetChest->GetComponent<engine::Rigidbody>();
  // Old motion is cleared first, or it would add to the impulse given below.
  if (body != nullptr) body->set_velocity(engine::Vector3::zero());
  targetChest->transform()->set_position(transform()->position() +
                                         engine::Vector3(0.0f, 2.0f, 0.0f));
  targetChest->SetActive(true);
  if (body != nullptr) body->set_detectCollisions(true);
  // 4.
  if (Pickup* pickup = targetChest->GetComponent<Pickup>()) {
    const EnemyConfig* config = conf.get();
    // Without a config the pickup is still set up, with an amount of 0.
    pickup->Init(config == nullptr ? 0 : boss ? config->dropAmountBoss : config->dropAmount);
  }
  // 5.
  const int32_t d = engine::Random::Range(0, 3600) / 10;
  const float radians = static_cast<float>(d) * engine::Mathf::Deg2Rad;
  const engine::Vector3 dir(std::sin(radians), 0.0f, std::cos(radians));
  // 6. The dying enemy sets the range: a boss's bonus chests fly as far as its own.
  const float s = isBoss ? engine::Random::Range(8.4f, 12.6f) : engine::Random::Range(3.0f, 5.25f);
  // 7.
  if (body != nullptr)
    body->AddForce(engine::Vector3::up() * 5.25f + dir * s, engine::ForceMode::Impulse);
}

// Passing false skips the boss drop roll and uses the ordinary amount. Three bonus chests come
// about 0.42, 0.63 and 0.84 seconds after the start.
engine::Routine enemy01::BossGoldDropBonus(int32_t times) {
  co_await engine::WaitForSeconds{0.42f};
  for (int32_t k = 0; k < times; ++k) {
    DropChest(Globals::GetChest(false), false);
    co_await engine::WaitForSeconds{0.21f};
  }
}

// Lets a dying body pass through the floor and the player as it touches them; other contacts stay
// solid.
void enemy01::OnControllerColliderHit(engine::ControllerColliderHit* hit) {
  if (state != STATE::DYING || hit == nullptr) return;
  engine::Collider* other = hit->collider();
  if (other == nullptr) return;
  const engine::GameObject* touched = other->gameObject();
  if (touched->CompareTag(Globals::TAG_FLOOR_COLLIDER) ||
      touched->CompareTag(Globals::TAG_PLAYER)) {
    Ignore(other);
  }
}

// Each ignored pair is recorded, so IgnoreCollision shouldn't be called directly for this
// controller or the pair won't be undone.
void enemy01::Ignore(engine::Collider* other) {
  engine::CharacterController* own = characterController.get();
  if (own == nullptr || other == nullptr) return;
  engine::Physics::IgnoreCollision(own, other);
  ignored_.emplace_back(other);
}

void enemy01::RestoreIgnoredPairs() {
  engine::CharacterController* own = characterController.get();
  // Colliders that are gone are skipped. A collider listed twice is just restored twice, and the
  // list ends up empty either way.
  for (const auto& each : ignored_) {
    if (own != nullptr && each) engine::Physics::IgnoreCollision(own, each.get(), false);
  }
  ignored_.clear();
}
