// The enemy's set-up, state machine, perception, steering, breadcrumbs and
// attacks. Hits, death and drops are in enemy01Damage.cpp.

#include "game/combat/enemies/enemy01.h"

#include <cmath>
#include <cstdlib>

#include "game/combat/enemies/EnemyBehaviour.h"
#include "game/combat/enemies/EnemyConfig.h"
#include "game/combat/enemies/EnemyLifeBar.h"
#include "game/combat/enemies/EnemyRagBodyPart.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/modes/SurvivalManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/widgets/UIFollowTarget.h"

ENGINE_REGISTER_COMPONENT(enemy01);

namespace {

const std::string kLifeBarTemplate = "Prefabs/EnemyLifeBar2";
constexpr float kCrossFade = 0.3f;
constexpr float kQueuedCrossFade = 0.1f;

bool Set(const engine::AudioClip& clip) {
  return !clip.name.empty();
}

}  // namespace

void enemy01::DeclareFields(engine::FieldTable& fields) {
  fields.Add("heads", &enemy01::heads);
  fields.Add("skeletonMaterials", &enemy01::skeletonMaterials);
  fields.Add("body", &enemy01::body);
  fields.Add("bowStringEnd", &enemy01::bowStringEnd);
  fields.Add("enemyType", &enemy01::enemyType);
  fields.Add("mapIndicator", &enemy01::mapIndicator);
  fields.Add("audioWeapon", &enemy01::audioWeapon);
  fields.Add("audioWeaponHit", &enemy01::audioWeaponHit);
  fields.Add("audioDeath", &enemy01::audioDeath);
  fields.Add("audioTaunt", &enemy01::audioTaunt);
  fields.Add("attacksSoundDelay", &enemy01::attacksSoundDelay);
  fields.Add("mainRenderer", &enemy01::mainRenderer);
  fields.Add("mainMat", &enemy01::mainMat);
  fields.Add("mainHitMat", &enemy01::mainHitMat);
  fields.Add("extraRenderers", &enemy01::extraRenderers);
  fields.Add("extraMats", &enemy01::extraMats);
  fields.Add("extraHitMats", &enemy01::extraHitMats);
  fields.Add("projectileLaunchPoint", &enemy01::projectileLaunchPoint);
  fields.Add("maxLife", &enemy01::maxLife);
  fields.Add("visionRadius", &enemy01::visionRadius);
  fields.Add("rotateSpeed", &enemy01::rotateSpeed);
  fields.Add("extraRunTime", &enemy01::extraRunTime);
  fields.Add("damage", &enemy01::damage);
  fields.Add("attackTargetAngleMin", &enemy01::attackTargetAngleMin);
  fields.Add("attackTargetAngleMax", &enemy01::attackTargetAngleMax);
  fields.Add("attackDistanceGap", &enemy01::attackDistanceGap);
  fields.Add("attackDistance", &enemy01::attackDistance);
  fields.Add("attackTurnTime", &enemy01::attackTurnTime);
  fields.Add("attackAngleMax", &enemy01::attackAngleMax);
  fields.Add("attackSpeed", &enemy01::attackSpeed);
  fields.Add("attackRotateSpeed", &enemy01::attackRotateSpeed);
  fields.Add("attackHitTime", &enemy01::attackHitTime);
  fields.Add("attackTime", &enemy01::attackTime);
  fields.Add("halfAttackTime", &enemy01::halfAttackTime);
  fields.Add("preAttackTime", &enemy01::preAttackTime);
  fields.Add("myAnimation", &enemy01::myAnimation);
  fields.Add("isBoss", &enemy01::isBoss);
  fields.Add("debugDistance", &enemy01::debugDistance);
  fields.Add("damInfoAttackType", &enemy01::damInfoAttackType);
}

void enemy01::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"SetSpawnPoint", &enemy01::SetSpawnPoint},
      {"Init", &enemy01::Init},
      {"EnemyReuse", &enemy01::EnemyReuse},
      {"PlayerWayPoint", &enemy01::PlayerWayPoint},
      {"SetBoss", &enemy01::SetBoss},
      {"Hit", &enemy01::Hit},
      {"AttackDefended", &enemy01::AttackDefended},
      {"FinishedAttack", &enemy01::FinishedAttack},
  });
}

// ---- Set-up ---------------------------------------------------------------------

void enemy01::Start() {
  thePlayer = engine::GameObject::FindWithTag(Globals::TAG_PLAYER);
  target = HeroTransform();
  characterController = GetComponent<engine::CharacterController>();
  if (engine::GameObject* camera = engine::GameObject::Find("_Main Camera")) {
    globals = camera->GetComponent<Globals>();
  }
  survival = engine::GameObject::Find("Survival");
  if (engine::GameObject* mode = survival.get())
    survivalManager = mode->GetComponent<SurvivalManager>();
  weapons.clear();
  for (EnemyWeaponCollision* weapon : GetComponentsInChildren<EnemyWeaponCollision>()) {
    weapons.emplace_back(weapon);
  }
  myTransform = transform();
  switch (Globals::gameMode) {
    case GAME_MODE::SURVIVAL:
    case GAME_MODE::TOURNAMENT:
    case GAME_MODE::CASH_TOURNAMENT:
      visionRadius = 40.0f;
      break;
    default:
      break;
  }
}

void enemy01::SetSpawnPoint(EnemySpawnPoint* spawnPoint) {
  enemySpawnPoint = spawnPoint;
}

void enemy01::EnemyReuse(EnemySpawnPoint* spawnPoint) {
  if (spawnPoint == enemySpawnPoint.get()) return;
  const engine::Renderer* seen = mainRenderer.get();
  if (seen != nullptr && seen->isVisible()) return;
  ChangeState(STATE::DEAD);
  if (EnemySpawnPoint* own = enemySpawnPoint.get()) own->EnemyReused();
}

void enemy01::Init() {
  // 1.
  if (!tutorial) tutorial = engine::GameObject::Find("Tutorial");
  // 2.
  conf = GetComponent<EnemyConfig>();
  EnemyConfig* config = conf.get();
  if (config == nullptr) {
    engine::Debug::LogError(
        "enemy01 on \"" + name() + "\": field \"conf\": the object has no EnemyConfig", this);
    return;
  }
  thePlayer = engine::GameObject::FindWithTag(Globals::TAG_PLAYER);
  audioSource = GetComponent<engine::AudioSource>();
  attackSpeed = config->attackSpeed;
  attackType = config->attackType;
  myTransform = transform();
  characterController = GetComponent<engine::CharacterController>();
  target = HeroTransform();
  // A pooled enemy comes back in whatever state it was given up in: a swing,
  // a rest, a hit reaction or a death cut short would otherwise outlive it.
  isAttacking = false;
  attackStarted = false;
  afterAttackDelayed = false;
  wasHit = false;
  allowPushBack = false;
  wayPoints.clear();
  RestoreIgnoredPairs();
  // 3.
  MakeLifeBar();
  // 4.
  if (!myAnimation) myAnimation = GetComponentInChildren<engine::Animation>();
  if (engine::Animation* clips = myAnimation.get()) {
    auto setUp = [&](const std::string& clip, auto&& change) {
      if (engine::AnimationState* each = clips->GetState(clip)) change(*each);
    };
    setUp(Globals::ANIM_WALK, [](engine::AnimationState& s) {
      s.set_wrapMode(engine::WrapMode::Loop);
      s.set_layer(1);
    });
    setUp(Globals::ANIM_RUN, [](engine::AnimationState& s) { s.set_layer(1); });
    setUp(Globals::ANIM_IDLE1, [](engine::AnimationState& s) {
      s.set_layer(1);
      s.set_wrapMode(engine::WrapMode::Loop);
    });
    auto attackClip = [this](engine::AnimationState& s) {
      s.set_layer(1);
      s.set_wrapMode(engine::WrapMode::Once);
      s.set_speed(attackSpeed);
    };
    setUp(Globals::ANIM_ATTACK1, attackClip);
    setUp(Globals::ANIM_ATTACK2, attackClip);
    if (enemyType != ENEMY_TYPE::DRAGON) setUp(Globals::ANIM_ATTACK3, attackClip);
    setUp(Globals::ANIM_HIT1, [config](engine::AnimationState& s) {
      s.set_layer(1);
      s.set_wrapMode(engine::WrapMode::ClampForever);
      s.set_speed(config->hitAnimationSpeed);
    });
    setUp(Globals::ANIM_DEATH1, [](engine::AnimationState& s) {
      s.set_layer(1);
      s.set_wrapMode(engine::WrapMode::ClampForever);
    });
  }
  // 5.
  gameObject()->SetActive(true);
  // 6.
  attackTime = ClipDuration(Globals::ANIM_ATTACK1) + config->attackDelay;
  if (!(halfAttackTime > 0.0f)) halfAttackTime = attackTime * 0.5f;
  // 7.
  if (!mainRenderer) mainRenderer = GetComponentInChildren<engine::Renderer>();
  if (extraMats.size() != extraRenderers.size() || extraHitMats.size() != extraRenderers.size()) {
    engine::Debug::LogError(
        "enemy01 on \"" + name() +
            "\": fields \"extraRenderers\", \"extraMats\" and \"extraHitMats\" "
            "differ in length (" +
            std::to_string(extraRenderers.size()) + ", " + std::to_string(extraMats.size()) + ", " +
            std::to_string(extraHitMats.size()) + "); only the renderers with both materials flash",
        this);
  }
  // 8.
  behaviour = GetComponent<EnemyBehaviour>();
  // 9.
  BroadcastMessage("SetHit", config->damage, engine::SendMessageOptions::DontRequireReceiver);
  enemy01* self = this;
  BroadcastMessage("SetParent", self, engine::SendMessageOptions::DontRequireReceiver);
  // 10.
  useRag = Constants::useRag;
  if (useRag) BroadcastMessage("ResetRoot");
  // 11.
  if (engine::Animation* clips = myAnimation.get()) clips->set_enabled(true);
  // 12.
  life = maxLife =
      config->health * (isBoss ? 1.25f : 0.63f) * (Constants::tutorialItemEquiped ? 2.5f : 1.0f);
  goingToWayPoint = false;
  // 13.
  armor = config->armor + 1.0f;
  // 14.
  if (engine::GameObject* marker = mapIndicator.get()) marker->SetActive(true);
  // 15.
  if (engine::CharacterController* mover = characterController.get()) {
    mover->set_detectCollisions(true);
  }
  // 16.
  ChangeState(STATE::SPAWN2);
}

void enemy01::MakeLifeBar() {
  // "Init" runs again on a pooled enemy (and every frame without a behaviour):
  // the bar of the previous set-up goes, so an enemy never has more than one.
  DestroyLifeBar();
  engine::GameObject* prefab = engine::Resources::Load(kLifeBarTemplate);
  if (prefab == nullptr) {
    engine::Debug::LogError("Life bar template \"" + kLifeBarTemplate + "\" is missing", this);
    return;
  }
  engine::GameObject* root = engine::GameObject::Find("UI Root (2D)");
  engine::GameObject* bar =
      engine::Instantiate(*prefab, root != nullptr ? root->transform() : nullptr);
  enemyLifeBar = bar;
  enemyLifeBarComp = bar->GetComponent<EnemyLifeBar>();
  if (UIFollowTarget* follow = bar->GetComponentInChildren<UIFollowTarget>(true)) {
    const EnemyRagBodyPart* hip = GetComponentInChildren<EnemyRagBodyPart>(true);
    follow->target = hip != nullptr ? hip->transform() : transform();
  }
}

void enemy01::DestroyLifeBar() {
  if (engine::GameObject* bar = enemyLifeBar.get()) engine::Object::Destroy(bar);
  enemyLifeBar = nullptr;
  enemyLifeBarComp = nullptr;
}

void enemy01::OnDestroy() {
  // The pool destroys its enemies at the end of a level, dead or not.
  DestroyLifeBar();
}

// ---- States -----------------------------------------------------------------------

void enemy01::ChangeState(STATE newState) {
  // 1.
  if (state == STATE::DYING) {
    if (newState != STATE::DEAD) return;
  } else if (newState != STATE::HIT && newState != STATE::DYING && newState != STATE::DEAD) {
    // 2.
    if (state == STATE::ATTACK && attackStarted) return;
    if (state == STATE::ATTACK_IDLE && afterAttackDelayed) return;
  }
  // 3.
  previousState = state;
  state = newState;
  auto idleActions = [this] {
    if (engine::Animation* clips = myAnimation.get())
      clips->CrossFade(Globals::ANIM_IDLE1, kCrossFade);
    if (engine::CharacterController* mover = characterController.get()) {
      mover->Move(engine::Vector3::zero());
    }
    goingToWayPoint = false;
    target = HeroTransform();
  };
  switch (newState) {
    case STATE::IDLE:
      idleActions();
      break;
    case STATE::WALK:
    case STATE::FLEE:
      CrossFadeAnimation(Globals::ANIM_WALK);
      break;
    case STATE::ATTACK:
      if (engine::GameObject* lesson = tutorial.get()) lesson->SendMessage("ShowTutorial", 3);
      StartCoroutine(Attack());
      break;
    case STATE::HIT:
      CrossFadeAnimation(Globals::ANIM_HIT1, Globals::ANIM_IDLE1);
      break;
    case STATE::DYING:
      if (engine::CharacterController* mover = characterController.get()) {
        mover->set_detectCollisions(false);
      }
      CrossFadeAnimation(Globals::ANIM_DEATH1);
      StartCoroutine(Die());
      if (isBoss) {
        if (Globals::gameMode == GAME_MODE::DUNGEON) {
          if (engine::GameObject* dungeon = engine::GameObject::Find("Dungeon")) {
            dungeon->SendMessage("UnlockPortalExitRoom",
                                 engine::SendMessageOptions::DontRequireReceiver);
          }
        } else if (engine::GameObject* room = engine::GameObject::FindWithTag("ArcadeRoom")) {
          room->BroadcastMessage("SetPortalOpen");
        }
      }
      break;
    case STATE::DEAD:
      if (isBoss) {
        if (engine::GameObject* hero = thePlayer.get()) hero->SendMessage("BossRemover");
      }
      DestroyLifeBar();
      gameObject()->SetActive(false);
      Globals::DeactivateEnemy(gameObject());
      break;
    case STATE::ATTACK_DEFENDED:
      if (engine::Animation* clips = myAnimation.get()) {
        if (engine::AnimationState* swing = clips->GetState(Globals::ANIM_ATTACK1)) {
          swing->set_wrapMode(engine::WrapMode::Once);
          swing->set_speed(-swing->speed());
        }
        clips->Play(Globals::ANIM_ATTACK1);
      }
      StartCoroutine(WaitAttackDefended());
      break;
    case STATE::SPAWN:
      gameObject()->SetActive(true);
      if (engine::CharacterController* mover = characterController.get()) {
        mover->set_detectCollisions(true);
      }
      state = STATE::IDLE;
      StartCoroutine(WaitSpawnTime());
      break;
    case STATE::SPAWN2:
      idleActions();
      StartCoroutine(WaitSpawnTime());
      break;
    case STATE::ATTACK_IDLE:
      afterAttackDelayed = true;
      break;
    case STATE::RUN:
    case STATE::SKILL:
    case STATE::DEFEND:
    case STATE::RESPAWN:
      break;
  }
}

void enemy01::CrossFadeAnimation(const std::string& anim) {
  engine::Animation* clips = myAnimation.get();
  if (clips == nullptr) return;
  clips->Rewind(anim);
  clips->CrossFade(anim, kCrossFade);
}

void enemy01::CrossFadeAnimation(const std::string& anim, const std::string& animQ) {
  CrossFadeAnimation(anim);
  if (engine::Animation* clips = myAnimation.get()) {
    clips->CrossFadeQueued(animQ, kQueuedCrossFade, engine::QueueMode::CompleteOthers);
  }
}

engine::Routine enemy01::WaitSpawnTime() {
  co_await engine::WaitForSeconds{1.0f};
  ChangeState(STATE::IDLE);
}

engine::Routine enemy01::WaitAttackDefended() {
  co_await engine::WaitForSeconds{1.0f};
  if (engine::Animation* clips = myAnimation.get()) {
    if (engine::AnimationState* swing = clips->GetState(Globals::ANIM_ATTACK1)) {
      swing->set_speed(attackSpeed);
      swing->set_wrapMode(engine::WrapMode::Loop);
    }
  }
  ChangeState(STATE::ATTACK);
}

void enemy01::AttackDefended() {
  if (state != STATE::ATTACK_DEFENDED) ChangeState(STATE::ATTACK_DEFENDED);
}

void enemy01::FinishedAttack() {
  const EnemyBehaviour* kind = behaviour.get();
  if (kind == nullptr) return;
  if (kind->behaviourType == ENEMY_BEHAVIOUR_TYPE::OFENSIVE) {
    ChangeState(STATE::IDLE);
  } else if (kind->behaviourType == ENEMY_BEHAVIOUR_TYPE::DEFENSIVE) {
    ChangeState(STATE::FLEE);
  }
}

engine::Routine enemy01::AttackSound(std::string attackAnim, int32_t attackType) {
  const size_t index = static_cast<size_t>(attackType - 1);
  if (attackType >= 1 && attacksSoundDelay.size() >= static_cast<size_t>(attackType) &&
      attacksSoundDelay[index] > 0.0f) {
    co_await engine::WaitForSeconds{attacksSoundDelay[index]};
  }
  const float every = ClipDuration(attackAnim);
  while (state == STATE::ATTACK) {
    PlayOnce(audioWeapon);
    // A clip of no length would repeat within the frame for ever.
    if (every > 0.0f) {
      co_await engine::WaitForSeconds{every};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

// ---- Each frame ---------------------------------------------------------------------

void enemy01::Update() {
  engine::Transform* hero = HeroTransform();
  if (hero == nullptr) return;
  // 1.
  playerDistance = engine::Vector3::Distance(transform()->position(), hero->position());
  // 2.
  const EnemyBehaviour* kind = behaviour.get();
  if (kind == nullptr) {
    engine::Debug::LogWarning("behaviour is null on Game Object:" + name(), this);
    Init();
    return;
  }
  // 3.
  if (Set(audioTaunt)) tauntTimer += engine::Time::deltaTime();
  // 4.
  const ENEMY_BEHAVIOUR_TYPE type = kind->behaviourType;
  if (type != ENEMY_BEHAVIOUR_TYPE::NORMAL && type != ENEMY_BEHAVIOUR_TYPE::OFENSIVE &&
      type != ENEMY_BEHAVIOUR_TYPE::DEFENSIVE) {
    return;
  }
  auto notice = [&] {
    if (playerDistance < visionRadius) {
      ChangeState(STATE::WALK);
    } else if (target.get() != hero) {
      ChangeState(STATE::IDLE);
    }
  };
  switch (state) {
    case STATE::IDLE:
      if (type == ENEMY_BEHAVIOUR_TYPE::OFENSIVE && previousState == STATE::ATTACK) {
        tmpTimer += engine::Time::deltaTime();
        if (tmpTimer >= kind->idleTime) {
          tmpTimer = 0.0f;
          ChangeState(STATE::ATTACK);
        }
      } else {
        notice();
      }
      Taunt();
      break;
    case STATE::WALK:
      Walk();
      Taunt();
      break;
    case STATE::ATTACK:
      if (playerDistance > attackDistance + attackDistanceGap) ChangeState(STATE::WALK);
      break;
    case STATE::HIT:
      if (allowPushBack) {
        if (engine::CharacterController* mover = characterController.get()) {
          mover->SimpleMove(hero->forward() * conf->pushBackForce);
        }
      }
      break;
    case STATE::FLEE:
      if (type == ENEMY_BEHAVIOUR_TYPE::DEFENSIVE) Flee();
      break;
    case STATE::ATTACK_IDLE:
      if (engine::Time::time() > attackStart + attackTime) {
        afterAttackDelayed = false;
        ChangeState(STATE::WALK);
      }
      break;
    default:
      break;
  }
}

void enemy01::Walk() {
  engine::Transform* aim = target.get();
  if (aim == nullptr) {
    aim = HeroTransform();
    target = aim;
  }
  if (aim == nullptr) return;
  // 1.
  angleWalk = RotateTowardsPosition(aim->position(), attackRotateSpeed);
  // 2.
  direction = transform()->forward() * behaviour->speed;
  if (engine::CharacterController* mover = characterController.get()) mover->SimpleMove(direction);
  const float toTarget = engine::Vector3::Distance(transform()->position(), aim->position());
  // 3.
  if (goingToWayPoint) {
    if (toTarget < attackDistance * 0.5f) {
      if (!wayPoints.empty()) {
        target = wayPoints.front();
        wayPoints.erase(wayPoints.begin());
      } else {
        target = HeroTransform();
        goingToWayPoint = false;
      }
    } else if (playerDistance < attackDistance + attackDistanceGap) {
      wayPoints.clear();
      target = HeroTransform();
      goingToWayPoint = false;
    }
    return;
  }
  // 4.
  if (toTarget < attackDistance && std::abs(angleWalk) < static_cast<float>(attackAngleMax)) {
    ChangeState(STATE::ATTACK);
  }
}

float enemy01::RotateTowardsPosition(const engine::Vector3& targetPos, float rotateSpeed) {
  return RotateTowardsPosition(targetPos, rotateSpeed, false);
}

float enemy01::RotateTowardsPosition(const engine::Vector3& targetPos, float rotateSpeed,
                                     bool inverse) {
  // 1.
  const engine::Vector3 local = transform()->InverseTransformPoint(targetPos);
  angle = std::atan2(local.x, local.z) * 57.29578f;
  angleAbs = static_cast<int32_t>(std::abs(angle));
  // 2.
  if (attackTargetAngleMin <= angleAbs && angleAbs <= attackTargetAngleMax) {
    if (isBoss) engine::Debug::Log("Angulo pequeno: " + std::to_string(angleAbs), this);
    return 0.0f;
  }
  // 3.
  maxRotation = engine::Time::deltaTime() * rotateSpeed;
  clampedAngle = engine::Mathf::Clamp(angle, -maxRotation, maxRotation);
  if (inverse) clampedAngle = -clampedAngle;
  transform()->Rotate(engine::Vector3(0.0f, clampedAngle, 0.0f));
  return angle;
}

void enemy01::Flee() {
  engine::Transform* aim = target.get();
  if (aim == nullptr) {
    aim = HeroTransform();
    target = aim;
  }
  if (aim == nullptr) return;
  // 1.
  angleWalk = RotateTowardsPosition(aim->position(), 240.0f, true);
  // 2.
  direction = transform()->forward() * behaviour->fleeSpeed;
  if (engine::CharacterController* mover = characterController.get()) mover->SimpleMove(direction);
  // 3.
  tmpTimer += engine::Time::deltaTime();
  if (tmpTimer >= behaviour->fleeTimer) {
    tmpTimer = 0.0f;
    ChangeState(STATE::WALK);
  }
}

void enemy01::Taunt() {
  if (!Set(audioTaunt) || tauntTimer < nextTaunt) return;
  PlayOnce(audioTaunt);
  tauntTimer = 0.0f;
  nextTaunt = engine::Random::Range(3.0f, 30.0f);
}

void enemy01::PlayerWayPoint(engine::Transform* pos) {
  if (pos == nullptr) return;
  if (goingToWayPoint) {
    wayPoints.emplace_back(pos);
    return;
  }
  target = pos;
  goingToWayPoint = true;
  ChangeState(STATE::WALK);
}

void enemy01::SetBoss(bool boss) {
  isBoss = boss;
}

// ---- The attack -------------------------------------------------------------------------

engine::Routine enemy01::Attack() {
  // 1.
  if (isAttacking) co_return;
  isAttacking = true;
  float elapsed = attackTime;
  while (true) {
    // 2.
    if (state != STATE::ATTACK) {
      isAttacking = false;
      co_return;
    }
    elapsed += engine::Time::deltaTime();
    if (!(elapsed > attackTime)) {
      co_await engine::NextFrame{};
      continue;
    }
    // 3.
    attackStart = engine::Time::time();
    attackStarted = true;
    const int32_t n = engine::Random::Range(0, 14);
    const std::string& clip = n <= 4 || enemyType == ENEMY_TYPE::DRAGON ? Globals::ANIM_ATTACK1
                              : n <= 9                                  ? Globals::ANIM_ATTACK2
                                                                        : Globals::ANIM_ATTACK3;
    CrossFadeAnimation(clip);
    if (engine::Animation* clips = myAnimation.get()) {
      clips->CrossFadeQueued(Globals::ANIM_IDLE1, kCrossFade, engine::QueueMode::CompleteOthers);
    }
    const float swing = ClipDuration(clip);
    for (const auto& weapon : weapons) {
      if (EnemyWeaponCollision* each = weapon.get()) each->AllowWeaponHit(swing);
    }
    elapsed = 0.0f;
    if (!IsShooter()) {
      // 4.
      const size_t k = static_cast<size_t>(n / 5);
      if (attacksSoundDelay.size() > k && attacksSoundDelay[k] > 0.0f) {
        co_await engine::WaitForSeconds{attacksSoundDelay[k]};
      }
    } else {
      // 5.
      co_await engine::WaitForSeconds{swing * 0.5f};
      // A dying shooter looses nothing, as a dying swordsman's blade hurts nobody.
      if (state != STATE::DYING && state != STATE::DEAD) {
        const engine::Transform* from =
            projectileLaunchPoint ? projectileLaunchPoint.get() : transform();
        launchPoint.pos = from->position();
        launchPoint.rot = from->rotation();
        const DamageInfo shot(conf->damage, damInfoAttackType, false, engine::Vector2(0.0f, 0.0f));
        Globals::ActivateArrow(launchPoint, characterController.get(), shot, audioWeaponHit);
      }
    }
    // 6.
    if (Set(audioWeapon) && state == STATE::ATTACK) PlayOnce(audioWeapon);
    attackStarted = false;
    if (!wasHit && state != STATE::HIT) ChangeState(STATE::ATTACK_IDLE);
    co_await engine::NextFrame{};
  }
}

// ---- Helpers -------------------------------------------------------------------------------

float enemy01::ClipDuration(const std::string& clip) const {
  const engine::Animation* clips = myAnimation.get();
  const engine::AnimationState* each = clips != nullptr ? clips->GetState(clip) : nullptr;
  if (each == nullptr || each->speed() == 0.0f) return 0.0f;
  return each->length() / each->speed();
}

void enemy01::PlayOnce(const engine::AudioClip& clip) {
  engine::AudioSource* source = audioSource.get();
  if (source == nullptr || !Set(clip)) return;
  source->PlayOneShot(std::make_shared<const engine::AudioClip>(clip));
}

engine::Transform* enemy01::HeroTransform() {
  if (!thePlayer) thePlayer = engine::GameObject::FindWithTag(Globals::TAG_PLAYER);
  engine::GameObject* hero = thePlayer.get();
  return hero != nullptr ? hero->transform() : nullptr;
}
