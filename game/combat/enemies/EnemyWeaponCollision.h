#pragma once

#include "game/combat/DamageInfo.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

class PlayerController;
class enemy01;

// The trigger on an enemy's weapon: inside the swing's hit window it hurts the
// hero once; the hero's raised shield parries it instead.
class EnemyWeaponCollision : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyWeaponCollision, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  EnemyWeaponCollision() = default;
  EnemyWeaponCollision(const EnemyWeaponCollision&) = default;

  engine::Ref<engine::GameObject> thePlayer;
  engine::Ref<PlayerController> playerController;
  float damage = 5.0f;
  engine::Ref<enemy01> enemyScript;
  DamageInfo damageInfo;
  DamageInfo::ATTACK_TYPE attackType = DamageInfo::ATTACK_TYPE::WEAPON;
  bool hitEnabled = false;
  float enabledTime = 0.0f;

  void Awake() override;
  void Start() override;
  void SetHit(float amount);
  void SetParent(enemy01* eScript);
  void AllowWeaponHit(float time);
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
