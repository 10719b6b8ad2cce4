/*
 * Declares the component that other combat code reaches in two ways. Weapon holds a reference to
 * it and reads the public state before it deals a hit, while Skill sends messages by name to the
 * hero's object, which carry the clip to play and the time to wait. The actions that last over
 * several frames are declared as routines, so they share their progress through the fields of the
 * object. Stats are reached through pointers into the stat controller's list, and weapons and
 * armour through an index into the object lists.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/combat/DamageInfo.h"
#include "game/combat/STATE.h"
#include "game/combat/stats/StatController.h"
#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemInfo.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {
class Animation;
class AudioSource;
class CharacterController;
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine
class CameraRelativeControl;
class UISlider;
class UISprite;
// Only declared here, just as Weapon.h only declares PlayerController, so the two headers can
// refer to each other without including each other.
class Weapon;

// The hero: its state machine, the three-swing combo, defence and shield recoil,
// damage through armour, death and revival, the bars and the skill entry. It
// answers the equipment messages too.
class PlayerController : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerController, engine::Behaviour)

 public:
  // The numbers are written out because kPlayerTypeNames at the end of this header pairs the same
  // numbers with their text; change both together.
  enum class PLAYER_TYPE : int32_t { WARRIOR = 0, FEMALE_WARRIOR = 1 };

  static void DeclareFields(engine::FieldTable& fields);
  // Senders name a message by text, "DoSkill" in Skill for example, so the compiler does not
  // notice when a name registered here stops matching.
  static void DeclareMessages(engine::MessageTable& table);

  PlayerController() = default;
  // A copy takes the four StatEntry pointers as they stand, so until they are set again they point
  // at the entries the source uses.
  PlayerController(const PlayerController&) = default;

  engine::Ref<StatController> statController;
  // Weapon::Strike reads this on each contact and deals nothing unless it is ATTACK, so leaving
  // that state also ends the hits of the swing.
  STATE state = STATE::IDLE;
  // Entries of the stat controller, whose list never moves once it exists.
  StatController::StatEntry* life = nullptr;
  StatController::StatEntry* mana = nullptr;
  StatController::StatEntry* armor = nullptr;
  StatController::StatEntry* skillPower = nullptr;
  float lastBarsCheck = 0.0f;
  float barsCheckInterval = 0.5f;
  float lastManaBarCheck = 0.0f;
  float manaBarCheckInterval = 0.5f;
  float lifeBarWidth = 159.0f;
  PLAYER_TYPE playerType = PLAYER_TYPE::WARRIOR;
  float walkAnimationSpeedModifier = 2.5f;
  float runAnimationSpeedModifier = 0.5f;
  float jumpAnimationSpeedModifier = 2.0f;
  float jumpLandAnimationSpeedModifier = 3.0f;
  float hangTimeUntilFallingAnimation = 0.05f;
  bool jumping = false;
  engine::Ref<engine::CharacterController> characterController;
  engine::Vector3 horizontalVelocity = engine::Vector3::zero();
  ItemCost respawnCost;
  float respawnTime = 0.0f;
  float respawnDelay = 0.0f;
  std::vector<engine::AudioClip> audioAttack;
  engine::AudioClip audioDefended;
  engine::AudioClip audioHit;
  engine::AudioClip audioDeath;
  float walkToRunSpeed = 10.0f;
  float attackSpeed = 2.0f;
  float attackHitTime = 2.0f;
  float attackTime = 1.0f;
  float halfAttackTime = 0.0f;
  engine::Vector3 attackPosition{0.0f, 0.0f, 0.8f};
  float attackRadius = 1.3f;
  int32_t attackHitPoints = 1;
  float attackStart = 0.0f;
  engine::Ref<engine::AudioSource> attackSound;
  float minimumReceivedDamage = 0.2f;
  engine::Ref<CameraRelativeControl> controller;
  bool busy = false;
  engine::Ref<engine::Renderer> trail;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Animation> myAnimation;
  engine::Ref<UISlider> lifeBar;
  engine::Ref<UISlider> manaBar;
  engine::Ref<UISprite> damageScreenEffect;
  engine::Ref<engine::GameObject> shield;
  engine::Ref<engine::ParticleSystem> getHitEffect;
  // The item helpers below take this list or Armors together with an index, so an item is known by
  // its position; reordering a list changes which object an index means.
  std::vector<engine::Ref<engine::GameObject>> Weapons;
  std::vector<engine::Ref<engine::GameObject>> Armors;
  std::vector<engine::Ref<engine::Collider>> shieldCollider;
  ItemInfo weaponInfo;
  engine::Ref<Weapon> activeWeapon;
  engine::Ref<engine::GameObject> survival;
  float hpPercentage = 1.0f;

  int32_t attackType = 0;
  int32_t queuedAttacks = 0;
  // Three entries by default, as in trailDuration, while attackMovement and
  // attackMovementStartTime have four; index 3 is valid there and past the end here.
  std::vector<float> trailStart{0.1f, 0.0f, 0.15f};
  std::vector<float> trailDuration{0.1f, 0.1f, 0.1f};
  float inputCheckTime = 0.15f;
  float lastInputTime = 0.0f;
  float currentAttackStart = 0.0f;
  int32_t trailState = 0;
  bool wasInterrupted = false;
  std::vector<float> attackMovement{50.0f, 50.0f, 10.0f, 30.0f};
  std::vector<float> attackMovementStartTime{0.2f, 0.2f, 0.0f, 0.2f};

  // Equipment. An index outside the lists is refused with an error naming it and
  // the list's size; nothing is switched or saved then.
  virtual void ChangeWeapon(ItemInfo info);
  virtual void ChangeArmor(int32_t index);
  virtual void ActivateWeaponStatMods(int32_t level);
  virtual void DeactivateWeaponStatMods(int32_t level);
  virtual void ActivateArmorStatMods(int32_t level);
  virtual void DeactivateArmorStatMods(int32_t level);

  void AddHealth(int32_t amount);
  void UpdateUIBars();
  // The recoil after an enemy weapon strikes the shield; the weapon starts it on
  // itself, so it stops where it is when that weapon goes.
  engine::Routine Defended();
  void ApplyDamage(const DamageInfo& damageInfo);
  // A price of none revives for free.
  bool Revive(const ItemCost* cost);
  void ChangeState(STATE requested);
  // Skill sends this message first and YieldFromSkillToWalk right after it. For a clip of 2
  // seconds, a multiplier of 0.5 and a postWaitTime of 0.3 the second message carries 1.3 seconds.
  void DoSkill(std::string clip);
  engine::Routine YieldFromSkillToWalk(float seconds);

  void Awake() override;
  void Update() override;

 private:
  // As a routine it can wait across frames, so fields read before a wait may have changed after
  // it. The same holds for Defend and Attack.
  engine::Routine Die();
  engine::Routine Defend();
  engine::Routine Attack();
  // The pointer is to the by-value parameter and ends with this call, so Revive must not keep it.
  // A message also never gives a null cost; only a direct call can.
  bool ReviveMessage(ItemCost cost) { return Revive(&cost); }
  void PlayOnce(const engine::AudioClip& clip);
  void RewindAndCrossFade(const std::string& clip);
  float ClipLength(const std::string& clip) const;
  bool AttackHeld() const;
  bool DefenceHeld() const;
  engine::GameObject* Item(const std::vector<engine::Ref<engine::GameObject>>& items,
                           int32_t index) const;
  bool CheckItemIndex(const std::vector<engine::Ref<engine::GameObject>>& items, int32_t index,
                      const char* what) const;
  void SendToItem(const std::vector<engine::Ref<engine::GameObject>>& items, int32_t index,
                  const char* message, int32_t level) const;

  // Tells a new press from a hold: DefenceHeld() true with this false means the button went down
  // since the last frame.
  bool defenceHeldLastFrame_ = false;
};

inline constexpr std::array<base::EnumMember, 2> kPlayerTypeNames{{
    {0, "WARRIOR"},
    {1, "FEMALE_WARRIOR"},
}};

// The parameter has no name because only its type matters, to select this overload. The span views
// an array of static storage, so it stays valid after the return.
inline std::span<const base::EnumMember> EnumMembers(PlayerController::PLAYER_TYPE) {
  return kPlayerTypeNames;
}
