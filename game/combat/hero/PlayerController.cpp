/*
 * Runs the hero as a state machine. Update turns buttons and body velocity into requests,
 * ChangeState accepts or drops them and starts the matching clip, and coroutines carry the combo,
 * the defence, the recoil and the death across frames. Damage, healing and revival go through the
 * StatController, and the bars are drawn from the stat entries cached in Awake. Equipment calls
 * switch item objects by index and forward buff messages to whichever item the Profile names as
 * current, so the order of buff and equipment messages matters.
 */
#include "game/combat/hero/PlayerController.h"

#include <algorithm>
#include <memory>

#include "game/combat/hero/CameraRelativeControl.h"
#include "game/combat/hero/CameraShake.h"
#include "game/combat/hero/Weapon.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"

ENGINE_REGISTER_COMPONENT(PlayerController);

namespace {

using engine::Time;

constexpr const char* kIdle = "idle";
constexpr const char* kWalk = "walk";
constexpr const char* kRun = "run";
constexpr const char* kHit = "hit1";
constexpr const char* kDefence = "defence1";
constexpr const char* kDeath = "death1";
constexpr const char* kMagic = "magic";
constexpr const char* kSwings[] = {"attack1", "attack2", "attack3"};

// A missing entry or a maximum that is not positive yields 0, which avoids a division by zero.
// Otherwise 30 of 120 gives 0.25.
float Ratio(const StatController::StatEntry* entry) {
  if (entry == nullptr || !(entry->CurrentMaxValue > 0.0f)) return 0.0f;
  return entry->CurrentValue / entry->CurrentMaxValue;
}

}  // namespace

void PlayerController::DeclareFields(engine::FieldTable& fields) {
  fields.Add("playerType", &PlayerController::playerType);
  fields.Add("respawnCost", &PlayerController::respawnCost);
  fields.Add("respawnDelay", &PlayerController::respawnDelay);
  fields.Add("audioAttack", &PlayerController::audioAttack);
  fields.Add("audioDefended", &PlayerController::audioDefended);
  fields.Add("audioHit", &PlayerController::audioHit);
  fields.Add("audioDeath", &PlayerController::audioDeath);
  fields.Add("walkToRunSpeed", &PlayerController::walkToRunSpeed);
  fields.Add("attackSpeed", &PlayerController::attackSpeed);
  fields.Add("minimumReceivedDamage", &PlayerController::minimumReceivedDamage);
  fields.Add("trail", &PlayerController::trail);
  fields.Add("myAnimation", &PlayerController::myAnimation);
  fields.Add("shield", &PlayerController::shield);
  fields.Add("getHitEffect", &PlayerController::getHitEffect);
  fields.Add("Weapons", &PlayerController::Weapons);
  fields.Add("Armors", &PlayerController::Armors);
  fields.Add("shieldCollider", &PlayerController::shieldCollider);
}

void PlayerController::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ApplyDamage", &PlayerController::ApplyDamage},
      {"AddHealth", &PlayerController::AddHealth},
      {"Revive", &PlayerController::ReviveMessage},
      {"UpdateUIBars", &PlayerController::UpdateUIBars},
      {"DoSkill", &PlayerController::DoSkill},
      {"YieldFromSkillToWalk", &PlayerController::YieldFromSkillToWalk},
      {"ChangeWeapon", &PlayerController::ChangeWeapon},
      {"ChangeArmor", &PlayerController::ChangeArmor},
      {"ActivateWeaponStatMods", &PlayerController::ActivateWeaponStatMods},
      {"DeactivateWeaponStatMods", &PlayerController::DeactivateWeaponStatMods},
      {"ActivateArmorStatMods", &PlayerController::ActivateArmorStatMods},
      {"DeactivateArmorStatMods", &PlayerController::DeactivateArmorStatMods},
  });
}

// --- Creation and the frame ---------------------------------------------------

void PlayerController::Awake() {
  statController = GetComponent<StatController>();
  if (StatController* stats = statController.get()) {
    // Holding the entries lets later code read current values without another lookup. They stay
    // unset when the object has no StatController, which is why the users below test for null.
    mana = stats->GetStatEntry(StatType::Mana);
    life = stats->GetStatEntry(StatType::Hp);
    armor = stats->GetStatEntry(StatType::Armor);
  }
  if (engine::GameObject* go = engine::GameObject::Find("PlayerLifeBar")) {
    lifeBar = go->GetComponent<UISlider>();
  }
  if (engine::GameObject* go = engine::GameObject::Find("PlayerManaBar")) {
    manaBar = go->GetComponent<UISlider>();
  }
  if (engine::GameObject* go = engine::GameObject::Find("DamageScreenEffect")) {
    damageScreenEffect = go->GetComponent<UISprite>();
  }
  characterController = GetComponent<engine::CharacterController>();
  controller = GetComponent<CameraRelativeControl>();
  myTransform = transform();

  if (engine::Animation* clips = myAnimation.get()) {
    clips->set_wrapMode(engine::WrapMode::Loop);
    if (engine::AnimationState* run = clips->GetState(kRun)) {
      run->set_speed(run->speed() * runAnimationSpeedModifier);
    }
    if (engine::AnimationState* walk = clips->GetState(kWalk)) {
      walk->set_speed(walk->speed() * walkAnimationSpeedModifier);
    }
    // The loop mode set above is the default, so one-shot clips are overridden after it. Attack
    // waits for isPlaying to turn false, and a looping swing would keep it waiting.
    for (const char* name : {"attack1", "attack2", "attack3", "attack4"}) {
      if (engine::AnimationState* swing = clips->GetState(name)) {
        swing->set_speed(attackSpeed);
        swing->set_wrapMode(engine::WrapMode::Once);
      }
    }
    for (const char* name : {"attack6", kDefence, kMagic, kDeath}) {
      if (engine::AnimationState* once = clips->GetState(name)) {
        once->set_wrapMode(engine::WrapMode::Once);
      }
    }
    attackTime = halfAttackTime = ClipLength("attack1");
  }
  attackSound = GetComponent<engine::AudioSource>();

  // Only the profile's current items stay on, whatever the template switched on.
  const int32_t savedWeapon = engine::PlayerPrefs::GetInt(Profile::PLAYERPREF_WEAPON, 0);
  for (size_t i = 0; i < Weapons.size(); ++i) {
    if (engine::GameObject* go = Weapons[i].get())
      go->SetActive(static_cast<int32_t>(i) == savedWeapon);
  }
  for (size_t i = 0; i < Armors.size(); ++i) {
    if (engine::GameObject* go = Armors[i].get()) {
      go->SetActive(static_cast<int32_t>(i) == Profile::currentArmor());
    }
  }
  // A hero made without weapons (a stand-in) has nothing to equip.
  if (!Weapons.empty() && CheckItemIndex(Weapons, savedWeapon, "Current Weapon")) {
    Profile::set_currentWeapon(savedWeapon);
    if (engine::GameObject* go = Item(Weapons, savedWeapon))
      activeWeapon = go->GetComponent<Weapon>();
    // Weapon 0 also passes through ChangeWeapon, which fills weaponInfo. The current index is
    // already 0 by then, so the old and the new item are the same object, switched off and on
    // again.
    if (savedWeapon == 0) {
      ItemInfo starter;
      starter.itemIndex = 0;
      ChangeWeapon(starter);
    }
  }
  survival = engine::GameObject::Find("Survival");
  ChangeState(STATE::IDLE);
}

// A missing control or button counts as not held, so a hero without on-screen controls simply
// never attacks this way.
bool PlayerController::AttackHeld() const {
  const CameraRelativeControl* input = controller.get();
  const UIButtonExtended* button = input != nullptr ? input->btnAttack.get() : nullptr;
  return button != nullptr && button->isClicked();
}

bool PlayerController::DefenceHeld() const {
  const CameraRelativeControl* input = controller.get();
  const UIButtonExtended* button = input != nullptr ? input->btnDefence.get() : nullptr;
  return button != nullptr && button->isClicked();
}

void PlayerController::Update() {
  if (state == STATE::DYING) return;
  // A press of the defence button asks for the defence; the revival may not be cut short.
  const bool defenceHeld = DefenceHeld();
  // Comparing with the previous frame requests the defence once per press: held values of false,
  // true, true give one request, on the second frame.
  if (defenceHeld && !defenceHeldLastFrame_ && state != STATE::RESPAWN) ChangeState(STATE::DEFEND);
  defenceHeldLastFrame_ = defenceHeld;

  const float now = Time::time();
  // These branches exclude one another. A frame that refreshes the bars or handles an attack press
  // leaves horizontalVelocity at its last sample, and the movement states below work from that.
  if (now - lastBarsCheck > barsCheckInterval) {
    UpdateUIBars();
  } else if (AttackHeld() || engine::Input::GetKeyDown(engine::KeyCode::L)) {
    switch (state) {
      case STATE::DEAD:
        return;
      // A press during a running swing does not restart the combo; Attack polls the button itself
      // and queues the follow-up.
      case STATE::ATTACK:
      case STATE::SKILL:
      case STATE::SPAWN:
      case STATE::RESPAWN:
        break;
      default:
        ChangeState(STATE::ATTACK);
        break;
    }
  } else if (const engine::CharacterController* body = characterController.get()) {
    horizontalVelocity = body->velocity();
    // Dropping the vertical part keeps falling from counting as walking or running.
    horizontalVelocity.y = 0.0f;
  }

  const float speed = horizontalVelocity.magnitude();
  // Movement climbs one state per frame. With a walkToRunSpeed of 3 and a speed of 5, an idle hero
  // walks on this frame and runs on the next. At exactly 3 neither the walk nor the run test
  // fires, so the current state holds.
  switch (state) {
    case STATE::IDLE:
      if (speed > 0.0f) ChangeState(STATE::WALK);
      break;
    case STATE::WALK:
      if (!(speed > 0.0f)) ChangeState(STATE::IDLE);
      if (speed > walkToRunSpeed) ChangeState(STATE::RUN);
      break;
    case STATE::RUN:
      if (speed < walkToRunSpeed) ChangeState(STATE::WALK);
      break;
    case STATE::RESPAWN:
      // Leaving the revival unblocks the skills (ChangeState sends it).
      if (now > respawnTime + ClipLength(kMagic) + respawnDelay) ChangeState(STATE::IDLE);
      break;
    default:
      break;
  }
}

// --- States ------------------------------------------------------------------

void PlayerController::ChangeState(STATE requested) {
  // Once dying, the hero accepts just a spawn or a revival. Late requests from coroutines, such as
  // the WALK at the end of a skill, are dropped here, and a second DYING request cannot start Die
  // again.
  if ((state == STATE::DYING || state == STATE::DEAD) && requested != STATE::SPAWN &&
      requested != STATE::RESPAWN) {
    return;
  }
  // However the revival ends (its time, a skill, an attack), the skills open again.
  if (state == STATE::RESPAWN && requested != STATE::RESPAWN) {
    SendMessage("BlockSkills", false);
  }
  // The new state must be stored before a coroutine starts, because Attack gives up as soon as it
  // sees a state other than ATTACK.
  state = requested;
  engine::Animation* clips = myAnimation.get();
  switch (requested) {
    case STATE::IDLE:
    case STATE::SPAWN:
      // A spawn is stored as IDLE, so Update can go straight on to walking from it.
      state = STATE::IDLE;
      if (clips != nullptr) clips->CrossFade(kIdle);
      if (engine::CharacterController* body = characterController.get()) {
        body->SimpleMove(engine::Vector3::zero());
      }
      break;
    case STATE::WALK:
      RewindAndCrossFade(kWalk);
      break;
    case STATE::RUN:
      RewindAndCrossFade(kRun);
      break;
    case STATE::ATTACK:
      StartCoroutine(Attack());
      break;
    case STATE::HIT:
    case STATE::ATTACK_DEFENDED:
      RewindAndCrossFade(kHit);
      break;
    case STATE::DYING:
      if (engine::CharacterController* body = characterController.get()) {
        // Revive switches this back on; a new way out of death would have to do the same.
        body->set_detectCollisions(false);
      }
      RewindAndCrossFade(kDeath);
      StartCoroutine(Die());
      break;
    case STATE::DEFEND:
      RewindAndCrossFade(kDefence);
      StartCoroutine(Defend());
      break;
    case STATE::RESPAWN:
      RewindAndCrossFade(kMagic);
      break;
    default:
      break;
  }
}

// Rewinding first makes a clip start from its beginning even when it is already playing, as with
// two hits in a row. An unknown clip name is ignored and the current animation goes on.
void PlayerController::RewindAndCrossFade(const std::string& clip) {
  engine::Animation* clips = myAnimation.get();
  if (clips == nullptr || clips->GetState(clip) == nullptr) return;
  clips->Rewind(clip);
  clips->CrossFade(clip);
}

// A missing clip or animation counts as 0 seconds, so waits built on it end at once instead of
// hanging.
float PlayerController::ClipLength(const std::string& clip) const {
  const engine::Animation* clips = myAnimation.get();
  const engine::AnimationState* clipState = clips != nullptr ? clips->GetState(clip) : nullptr;
  return clipState != nullptr ? clipState->length() : 0.0f;
}

void PlayerController::PlayOnce(const engine::AudioClip& clip) {
  engine::AudioSource* source = attackSound.get();
  if (source == nullptr || clip.name.empty()) return;
  source->PlayOneShot(std::make_shared<const engine::AudioClip>(clip));
}

// --- The combo -----------------------------------------------------------------

engine::Routine PlayerController::Attack() {
  // queuedAttacks counts the running swing plus at most one more. While the button stays held it
  // goes 1, 2, back to 1 when the swing ends, and the loop runs on; after a release it drops from
  // 1 to 0 and the combo finishes.
  attackType = 0;
  queuedAttacks = 1;
  wasInterrupted = false;
  trailState = 0;
  lastInputTime = Time::time();
  while (queuedAttacks >= 1) {
    if (state != STATE::ATTACK) {
      wasInterrupted = true;
      break;
    }
    // Cycles 1, 2, 3, 1: after the third swing, 3 % 3 + 1 is 1 again. The tables are indexed from
    // zero, hence k.
    attackType = attackType % 3 + 1;
    const size_t k = static_cast<size_t>(attackType - 1);
    engine::Animation* clips = myAnimation.get();
    if (clips != nullptr && clips->GetState(kSwings[k]) != nullptr) {
      clips->Rewind(kSwings[k]);
      clips->Play(kSwings[k]);
    }
    if (engine::AudioSource* source = attackSound.get()) source->Play();
    // The opening swing plays just the source's own sound; a random extra clip joins from the
    // second swing on.
    if (attackType > 1 && !audioAttack.empty()) {
      PlayOnce(audioAttack[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int32_t>(audioAttack.size())))]);
    }
    // Cleared per swing, so hits noted during the last swing do not carry over into this one.
    if (Weapon* weapon = activeWeapon.get()) weapon->ClearEnemiesHit();
    currentAttackStart = Time::time();
    trailState = 0;

    // The animation reference is read again after each wait, since the object may have gone in the
    // meantime. Without an animation this loop is skipped and the swing ends immediately.
    while ((clips = myAnimation.get()) != nullptr && clips->isPlaying()) {
      co_await engine::WaitForSeconds{0.01f};
      const float now = Time::time();
      const float elapsed = now - currentAttackStart;
      // Another request, such as dying or a skill, has taken over during the wait. The flag keeps
      // the end of the routine from overwriting that state.
      if (state != STATE::ATTACK) {
        wasInterrupted = true;
        break;
      }
      engine::Renderer* trailRenderer = trail.get();
      // trailState runs from 0 (not shown yet) through 1 (showing) to 2 (finished), so the trail
      // appears once per swing. A start of 0.1 and a duration of 0.3 show it from just after 0.1
      // to just after 0.4 seconds.
      if (trailState == 0 && elapsed > trailStart[k]) {
        if (trailRenderer != nullptr) trailRenderer->set_enabled(true);
        trailState = 1;
      } else if (trailState == 1 && elapsed > trailStart[k] + trailDuration[k]) {
        if (trailRenderer != nullptr) trailRenderer->set_enabled(false);
        trailState = 2;
      }
      // The button is sampled at intervals of inputCheckTime, not on each pass. The cap of 2 stops
      // a long hold from piling up swings that would continue after the release.
      if (now - lastInputTime > inputCheckTime) {
        lastInputTime = now;
        if (AttackHeld() && queuedAttacks < 2) ++queuedAttacks;
      }
      if (elapsed > attackMovementStartTime[k]) {
        if (engine::CharacterController* body = characterController.get()) {
          body->SimpleMove(transform()->forward() * attackMovement[k] * Time::deltaTime());
        }
      }
    }
    // Runs after an interruption too, and when the clip ends before the trail's time is over, so
    // the trail cannot stay visible.
    if (engine::Renderer* trailRenderer = trail.get()) trailRenderer->set_enabled(false);
    trailState = 2;
    --queuedAttacks;
  }
  // A combo that ran out goes to WALK, and Update settles it into idle or run by speed. An
  // interrupted one leaves the state to whoever changed it.
  if (!wasInterrupted) ChangeState(STATE::WALK);
}

// --- Defence -------------------------------------------------------------------

engine::Routine PlayerController::Defend() {
  // The shield colliders are live from here until the button is released. The wait follows the
  // button and not the state; if the button is already up, they are switched off again without a
  // frame's wait.
  for (const auto& ref : shieldCollider) {
    if (engine::Collider* collider = ref.get(); collider != nullptr && !collider->enabled()) {
      collider->set_enabled(true);
    }
  }
  while (DefenceHeld()) co_await engine::NextFrame{};
  for (const auto& ref : shieldCollider) {
    if (engine::Collider* collider = ref.get(); collider != nullptr && collider->enabled()) {
      collider->set_enabled(false);
    }
  }
  ChangeState(STATE::IDLE);
}

engine::Routine PlayerController::Defended() {
  ChangeState(STATE::ATTACK_DEFENDED);
  PlayOnce(audioDefended);
  const float start = Time::time();
  // Taken once at the start, so turning during the recoil does not bend the push.
  const engine::Vector3 backward = -transform()->forward();
  // The push lasts half the hit clip: 0.4 seconds for a clip of 0.8. Without the clip the length
  // is 0 and the loop is skipped.
  while (Time::time() - start < ClipLength(kHit) / 2.0f) {
    if (engine::CharacterController* body = characterController.get()) {
      body->SimpleMove(backward * 2.0f);
    }
    co_await engine::NextFrame{};
  }
  // This starts Defend again, which goes on while the button is held and otherwise falls back to
  // idle.
  ChangeState(STATE::DEFEND);
}

// --- Damage, death and revival -------------------------------------------------

void PlayerController::ApplyDamage(const DamageInfo& damageInfo) {
  // Damage is ignored while the hero is already reeling, dying or being revived, so further hits
  // cannot disturb the death or the revival.
  if (state == STATE::HIT || state == STATE::DYING || state == STATE::RESPAWN) return;
  PlayOnce(audioHit);
  StatController* stats = statController.get();
  const float armour = armor != nullptr ? armor->CurrentValue : 0.0f;
  // Armour is subtracted, then the result is held between 0 and 1000, and the minimum is applied
  // last. Damage 30 against armour 12 costs 18; damage 10 against 12 clamps to 0, so
  // minimumReceivedDamage is what gets through.
  const float loss = std::max(engine::Mathf::Clamp(damageInfo.damage - armour, 0.0f, 1000.0f),
                              minimumReceivedDamage);
  if (stats != nullptr && life != nullptr) stats->AddStatValue(life, -loss);
  // Shown at once instead of waiting for the next periodic refresh.
  if (UISlider* bar = lifeBar.get()) bar->set_value(Ratio(life));
  if (engine::ParticleSystem* effect = getHitEffect.get()) {
    effect->Clear();
    effect->Play();
  }
  if (engine::GameObject* armourObject = Item(Armors, Profile::currentArmor())) {
    armourObject->SendMessage("HitFlash");
  }
  if (damageInfo.attackType != DamageInfo::ATTACK_TYPE::ARROW) {
    if (CameraShake* shake = CameraShake::instance()) shake->Shake(0.2f, 0.2f);
  }
  // Checked after the loss has been booked. A hero without a life entry never dies here.
  if (life != nullptr && !(life->CurrentValue > 0.0f)) ChangeState(STATE::DYING);
}

engine::Routine PlayerController::Die() {
  PlayOnce(audioDeath);
  // The death clip plays out before the game mode hears of the death.
  co_await engine::WaitForSeconds{ClipLength(kDeath)};
  if (Globals::gameMode == GAME_MODE::DUNGEON) {
    Globals::PlayerDied();
  } else if (engine::GameObject* receiver = survival.get()) {
    receiver->SendMessage("PlayerKilled");
  } else {
    engine::Debug::LogError("PlayerController: no object \"Survival\" to receive PlayerKilled",
                            this);
  }
}

bool PlayerController::Revive(const ItemCost* cost) {
  // The state is tested before the charge, so a hero who is not dying pays nothing. A null cost
  // means a free revival, and a failed charge leaves the hero as he was.
  if (state != STATE::DYING && state != STATE::DEAD) return false;
  if (cost != nullptr && !Profile::Charge(*cost)) return false;
  ChangeState(STATE::RESPAWN);
  respawnTime = Time::time();
  // Sent after the change to RESPAWN; leaving that state later sends the matching false from
  // ChangeState.
  SendMessage("BlockSkills", true);
  // Dying switched collisions off; triggers and bodies must meet the hero again.
  if (engine::CharacterController* body = characterController.get()) {
    body->set_detectCollisions(true);
  }
  if (StatController* stats = statController.get(); stats != nullptr && life != nullptr) {
    stats->AddStatValue(life, stats->GetStatMaxValue(StatType::Hp));
  }
  if (Globals::gameMode == GAME_MODE::DUNGEON) {
    Globals::ShowOverlayText(Localization::Get("STR_REVIVED"));
  }
  return true;
}

// --- Bars, healing and skills ---------------------------------------------------

void PlayerController::UpdateUIBars() {
  hpPercentage = Ratio(life);
  if (UISlider* bar = lifeBar.get()) bar->set_value(hpPercentage);
  if (UISprite* tint = damageScreenEffect.get()) {
    // The tint starts at half health and grows as health falls: 0.5 gives alpha 0, 0.25 gives 0.5
    // and 0 gives 1.
    tint->set_alpha(hpPercentage <= 0.5f ? 1.0f - 2.0f * hpPercentage : 0.0f);
  }
  SendMessage("CheckSkillButtons");
  if (UISlider* bar = manaBar.get()) bar->set_value(Ratio(mana));
  // Any call restarts the interval, so a refresh asked for by message also postpones the next one
  // from Update.
  lastBarsCheck = Time::time();
}

// Receives the message that a health pickup sends on collection.
void PlayerController::AddHealth(int32_t amount) {
  if (StatController* stats = statController.get(); stats != nullptr && life != nullptr) {
    stats->AddStatValue(life, static_cast<float>(amount));
  }
  if (UISlider* bar = lifeBar.get()) bar->set_value(Ratio(life));
}

// Nothing here ends the skill state; another request has to, such as the one YieldFromSkillToWalk
// makes after its delay. The state changes even when the clip name is unknown.
void PlayerController::DoSkill(std::string clip) {
  ChangeState(STATE::SKILL);
  RewindAndCrossFade(clip);
}

engine::Routine PlayerController::YieldFromSkillToWalk(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Has no effect if the hero started dying during the wait, since ChangeState refuses it.
  ChangeState(STATE::WALK);
}

// --- Equipment -----------------------------------------------------------------

engine::GameObject* PlayerController::Item(
    const std::vector<engine::Ref<engine::GameObject>>& items, int32_t index) const {
  // Returns null silently for a bad index as well as for an empty slot, so callers need one test
  // for both.
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
  return items[static_cast<size_t>(index)].get();
}

// Reports a bad index but says nothing about the slot's content; a valid index can still hold no
// object, so Item's result needs its own test.
bool PlayerController::CheckItemIndex(const std::vector<engine::Ref<engine::GameObject>>& items,
                                      int32_t index, const char* what) const {
  if (index >= 0 && static_cast<size_t>(index) < items.size()) return true;
  engine::Debug::LogError(std::string("PlayerController: ") + what + " index " +
                              std::to_string(index) + " is outside the " +
                              std::to_string(items.size()) + " items of the hero",
                          this);
  return false;
}

void PlayerController::ChangeWeapon(ItemInfo info) {
  if (!CheckItemIndex(Weapons, info.itemIndex, "weapon")) return;
  weaponInfo = info;
  // The old item is looked up through the Profile, so this has to come before the new index is
  // stored. A bad index has already returned above and leaves the equipment as it was.
  if (engine::GameObject* old = Item(Weapons, Profile::currentWeapon())) old->SetActive(false);
  Profile::set_currentWeapon(info.itemIndex);
  // Only a change in the dungeon is written to the preferences that Awake reads for the starting
  // weapon; in other modes it stays in the Profile.
  if (Globals::gameMode == GAME_MODE::DUNGEON) {
    engine::PlayerPrefs::SetInt(Profile::PLAYERPREF_WEAPON, info.itemIndex);
    engine::PlayerPrefs::Save();
  }
  engine::Debug::Log("weaponInfo.itemIndex: " + std::to_string(info.itemIndex));
  // Cleared first, so an empty slot leaves no reference to the previous weapon. Attack copes with
  // having none.
  activeWeapon = nullptr;
  if (engine::GameObject* weapon = Item(Weapons, info.itemIndex)) {
    weapon->SetActive(true);
    activeWeapon = weapon->GetComponent<Weapon>();
  }
}

void PlayerController::ChangeArmor(int32_t index) {
  if (!CheckItemIndex(Armors, index, "armour")) return;
  // Same order as for weapons: switch off by the old index, then store the new one.
  if (engine::GameObject* old = Item(Armors, Profile::currentArmor())) old->SetActive(false);
  Profile::set_currentArmor(index);
  if (Globals::gameMode == GAME_MODE::DUNGEON) {
    engine::PlayerPrefs::SetInt(Profile::PLAYERPREF_ARMOR, index);
    engine::PlayerPrefs::Save();
  }
  if (engine::GameObject* armour = Item(Armors, index)) armour->SetActive(true);
}

void PlayerController::SendToItem(const std::vector<engine::Ref<engine::GameObject>>& items,
                                  int32_t index, const char* message, int32_t level) const {
  if (!CheckItemIndex(items, index, "current item")) return;
  if (engine::GameObject* item = Item(items, index)) {
    // An item without a handler for the message is accepted quietly, so equipment without buffs is
    // allowed.
    item->SendMessage(message, level, engine::SendMessageOptions::DontRequireReceiver);
  }
}

void PlayerController::ActivateWeaponStatMods(int32_t level) {
  SendToItem(Weapons, Profile::currentWeapon(), "ActivateStatMods", level);
}

// Goes to the current weapon, so send it before ChangeWeapon. Going from weapon 0 to 2 means
// deactivate, change, activate; after the change, the message would reach weapon 2 and leave the
// buffs of weapon 0 in place.
void PlayerController::DeactivateWeaponStatMods(int32_t level) {
  SendToItem(Weapons, Profile::currentWeapon(), "DeactivateStatMods", level);
}

void PlayerController::ActivateArmorStatMods(int32_t level) {
  SendToItem(Armors, Profile::currentArmor(), "ActivateStatMods", level);
}

// The same order holds for armour: deactivate with the old level before ChangeArmor moves the
// current index.
void PlayerController::DeactivateArmorStatMods(int32_t level) {
  SendToItem(Armors, Profile::currentArmor(), "DeactivateStatMods", level);
}
