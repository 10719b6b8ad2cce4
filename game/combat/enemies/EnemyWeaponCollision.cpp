/*
 * Turns contact between an enemy's weapon and the hero into damage or a shield recoil.
 * AllowWeaponHit opens a timed window, Update closes it, and OnTriggerEnter acts only inside it.
 * Damage to the body must also fall within the owner's attack timing, so SetParent has to supply
 * an owner first.
 */
#include "game/combat/enemies/EnemyWeaponCollision.h"

#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/PlayerController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(EnemyWeaponCollision);

void EnemyWeaponCollision::DeclareFields(engine::FieldTable& fields) {
  fields.Add("damage", &EnemyWeaponCollision::damage);
  fields.Add("attackType", &EnemyWeaponCollision::attackType);
}

void EnemyWeaponCollision::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"SetHit", &EnemyWeaponCollision::SetHit},
      {"SetParent", &EnemyWeaponCollision::SetParent},
  });
}

void EnemyWeaponCollision::Awake() {
  damageInfo = DamageInfo(damage, attackType, false, {0, 0});
}

void EnemyWeaponCollision::Start() {
  thePlayer = engine::GameObject::FindWithTag("Player");
  if (engine::GameObject* hero = thePlayer.get()) {
    playerController = hero->GetComponent<PlayerController>();
  }
}

void EnemyWeaponCollision::SetHit(float amount) {
  // Both copies are written: Awake builds damageInfo from damage, so an amount set before it is
  // kept.
  damage = amount;
  damageInfo.damage = amount;
}

void EnemyWeaponCollision::SetParent(enemy01* eScript) {
  enemyScript = eScript;
}

void EnemyWeaponCollision::AllowWeaponHit(float time) {
  hitEnabled = true;
  enabledTime = engine::Time::time() + time;
}

void EnemyWeaponCollision::Update() {
  if (hitEnabled && engine::Time::time() > enabledTime) hitEnabled = false;
}

void EnemyWeaponCollision::OnTriggerEnter(engine::Collider* other) {
  const enemy01* owner = enemyScript.get();
  PlayerController* hero = playerController.get();
  if (!hitEnabled || other == nullptr || hero == nullptr) return;
  // A weapon still moving with a dying enemy neither hurts nor recoils.
  if (owner != nullptr && (owner->state == STATE::DYING || owner->state == STATE::DEAD)) return;
  engine::GameObject* touched = other->gameObject();
  if (touched == hero->shield.get() && hero->state == STATE::DEFEND) {
    // The recoil belongs to this weapon: it stops where it is when the weapon goes.
    StartCoroutine(hero->Defended());
    return;
  }
  if (touched == hero->gameObject() && owner != nullptr) {
    const float since = engine::Time::time() - owner->attackStart;
    // Both ends are exclusive. With an attack begun at 10, preAttackTime 0.3 and halfAttackTime
    // 0.8, contact at 10.5 hurts and at 10.2 does not.
    if (since > owner->preAttackTime && since < owner->halfAttackTime) {
      hero->ApplyDamage(damageInfo);
      // One opening gives at most one wound; the next needs another AllowWeaponHit.
      hitEnabled = false;
    }
  }
}
