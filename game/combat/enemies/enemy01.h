#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/DamageInfo.h"
#include "game/combat/STATE.h"
#include "game/combat/enemies/ENEMY_ATTACK_TYPE.h"
#include "game/combat/enemies/ENEMY_TYPE.h"
#include "game/dungeon/flow/LaunchPoint.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/Material.h"

class EnemyBehaviour;
class EnemyConfig;
class EnemyLifeBar;
class EnemySpawnPoint;
class EnemyWeaponCollision;
class Globals;
class SurvivalManager;

namespace engine {
class Animation;
class AudioSource;
class CharacterController;
class Collider;
class FieldTable;
class Renderer;
}  // namespace engine

// The one enemy component: every kind and the bosses. The pool activates it and
// sends "Init", its whole set-up; then a state machine perceives the hero by
// distance, walks to it or along its breadcrumbs, swings or shoots in timed
// attacks, reacts to hits, dies, drops chests and gives itself back to the pool.
class enemy01 : public engine::Behaviour {
  ENGINE_COMPONENT(enemy01, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  enemy01() = default;
  enemy01(const enemy01&) = default;

  std::vector<engine::Ref<EnemyWeaponCollision>> weapons;
  std::vector<engine::Ref<engine::GameObject>> heads;
  std::vector<std::shared_ptr<engine::Material>> skeletonMaterials;
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> bowStringEnd;
  int32_t lastHead = 0;
  int32_t lastWeapon = 0;
  engine::Ref<engine::GameObject> thePlayer;
  engine::Ref<EnemyBehaviour> behaviour;
  ENEMY_ATTACK_TYPE attackType = ENEMY_ATTACK_TYPE::ATTACK1;
  ENEMY_TYPE enemyType = ENEMY_TYPE::SKELETON;
  engine::Ref<engine::GameObject> mapIndicator;
  engine::AudioClip audioWeapon;
  engine::AudioClip audioWeaponHit;
  engine::AudioClip audioDeath;
  engine::AudioClip audioTaunt;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<float> attacksSoundDelay;
  engine::Ref<engine::Renderer> mainRenderer;
  std::shared_ptr<engine::Material> mainMat;
  std::shared_ptr<engine::Material> mainHitMat;
  std::vector<engine::Ref<engine::Renderer>> extraRenderers;
  std::vector<std::shared_ptr<engine::Material>> extraMats;
  std::vector<std::shared_ptr<engine::Material>> extraHitMats;
  engine::Ref<EnemySpawnPoint> enemySpawnPoint;
  LaunchPoint launchPoint;
  engine::Ref<engine::Transform> projectileLaunchPoint;
  float maxLife = 40.0f;
  float life = 0.0f;
  STATE state = STATE::IDLE;
  STATE previousState = STATE::IDLE;
  float visionRadius = 5.0f;
  float rotateSpeed = 120.0f;
  float extraRunTime = 2.0f;
  float damage = 1.0f;
  float armor = 0.0f;
  int32_t attackTargetAngleMin = 177;
  int32_t attackTargetAngleMax = 178;
  float attackStart = 0.0f;
  float attackDistanceGap = 5.0f;
  float attackDistance = 2.0f;
  float attackTurnTime = 0.7f;
  int32_t attackAngleMax = 40;
  float attackSpeed = 1.5f;
  float attackRotateSpeed = 20.0f;
  float attackHitTime = 2.0f;
  float attackTime = 1.0f;
  float halfAttackTime = 0.0f;
  float preAttackTime = 0.4f;
  bool afterAttackDelayed = false;
  engine::Ref<engine::CharacterController> characterController;
  engine::Ref<engine::Transform> target;
  int32_t attackcount = 0;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Animation> myAnimation;
  engine::Ref<engine::GameObject> enemyLifeBar;
  engine::Ref<EnemyLifeBar> enemyLifeBarComp;
  float playerDistance = 0.0f;
  std::vector<engine::Ref<engine::Transform>> wayPoints;
  float angleWalk = 0.0f;
  float time = 0.0f;
  engine::Vector3 direction = engine::Vector3::zero();
  float timer = 0.0f;
  bool lostSight = false;
  int32_t walkCount = 0;
  int32_t angleAbs = 0;
  float angle = 0.0f;
  float maxRotation = 0.0f;
  float clampedAngle = 0.0f;
  bool goingToWayPoint = false;
  int32_t i = 0;
  int32_t iMaterial = 0;
  bool isBoss = false;
  engine::Ref<EnemyConfig> conf;
  engine::Ref<Globals> globals;
  engine::Ref<engine::GameObject> survival;
  engine::Ref<SurvivalManager> survivalManager;
  engine::Ref<engine::GameObject> tutorial;
  bool useRag = false;
  bool debugDistance = false;
  float tmpTimer = 0.0f;
  float tauntTimer = 0.0f;
  float nextTaunt = 0.0f;
  bool isAttacking = false;
  DamageInfo::ATTACK_TYPE damInfoAttackType = DamageInfo::ATTACK_TYPE::ARROW;
  bool attackStarted = false;
  bool wasHit = false;
  bool allowPushBack = false;
  DamageInfo lastHitInfo;

  // ---- Set-up, states, movement and attacks ---------------------------------

  void Start() override;
  virtual void SetSpawnPoint(EnemySpawnPoint* spawnPoint);
  // An enemy of another spawner that nobody sees gives itself back to its own.
  virtual void EnemyReuse(EnemySpawnPoint* spawnPoint);
  virtual void Init();
  // The only way the state changes; swings and dying guard themselves.
  virtual void ChangeState(STATE newState);
  virtual engine::Routine AttackSound(std::string attackAnim, int32_t attackType);
  virtual void CrossFadeAnimation(const std::string& anim);
  virtual void CrossFadeAnimation(const std::string& anim, const std::string& animQ);
  virtual engine::Routine WaitSpawnTime();
  virtual engine::Routine WaitAttackDefended();
  virtual void AttackDefended();
  virtual void FinishedAttack();
  void Update() override;
  virtual engine::Routine Attack();

  // ---- Hits, death and drops ------------------------------------------------

  virtual engine::Routine Die();
  virtual void DropChest(engine::GameObject* targetChest, bool boss);
  virtual engine::Routine BossGoldDropBonus(int32_t times);
  void OnControllerColliderHit(engine::ControllerColliderHit* hit) override;
  virtual engine::Routine Hit(DamageInfo damageInfo);
  virtual engine::Routine HitFlash();

  virtual void Walk();
  virtual void Taunt();
  virtual void Flee();
  // The signed angle to the target in degrees, or 0 when it did not turn.
  virtual float RotateTowardsPosition(const engine::Vector3& targetPos, float rotateSpeed);
  virtual float RotateTowardsPosition(const engine::Vector3& targetPos, float rotateSpeed,
                                      bool inverse);
  virtual void PlayerWayPoint(engine::Transform* pos);
  virtual void SetBoss(bool boss);

  void OnDestroy() override;

 private:
  bool IsShooter() const {
    return enemyType == ENEMY_TYPE::GOBLIN_ARCHER || enemyType == ENEMY_TYPE::DRAGON;
  }
  // A clip's length over its speed; 0 for a clip the enemy lacks.
  float ClipDuration(const std::string& clip) const;
  void PlayOnce(const engine::AudioClip& clip);
  engine::Transform* HeroTransform();
  void DestroyLifeBar();
  void MakeLifeBar();
  // Undoes the pairs a death made the physics ignore, so a reused enemy meets
  // the hero and the floor again.
  void RestoreIgnoredPairs();
  void Ignore(engine::Collider* other);
  void ShowMaterials(bool hit);

  // Colliders this enemy's controller was told to pass through while dying.
  std::vector<engine::Ref<engine::Collider>> ignored_;
};
