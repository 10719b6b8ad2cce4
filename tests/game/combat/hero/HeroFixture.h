/*
 * Builds a complete hero for tests without loading the game scene. MakeHero first sets up a
 * dormant hub and the HUD objects, then assembles the hero while inactive, lets the caller add
 * equipment, switches the hero on and runs one frame. Tests then feed input through the button
 * helpers or the stick and read the results from the shared pointers. That order matters, because
 * the creation hooks run at the moment the hero is switched on and need everything in place by
 * then.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/hero/CameraRelativeControl.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/TextOverlay.h"
#include "game/combat/skills/SkillController.h"
#include "game/combat/stats/StatController.h"
#include "game/core/hub/Globals.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/widgets/UIJoystick.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/RuntimeFixture.h"

namespace hero_test {

// A hero on its own: HUD stick and buttons, the bars, clips of chosen lengths,
// stats of every kind, equipment objects when asked for.
class HeroFixture : public testing_support::RuntimeFixture {
 protected:
  // Lengths in seconds of the clips a test may want to vary; the others are fixed in MakeHero. The
  // swing length is shared by all three attack clips.
  struct Clips {
    float swing = 1.2f;  // 0.6 s at the combo's speed of 2
    float hit = 0.4f;
    float death = 1.0f;
    float magic = 1.0f;
  };

  static StatController::StatEntry Entry(StatType stat, float value, float max) {
    StatController::StatEntry entry;
    entry.Name = stat;
    entry.StartingValue = value;
    entry.StartingMaxValue = max;
    return entry;
  }

  // Builds the hero; `beforeWake` may add equipment before its creation hooks run.
  PlayerController* MakeHero() { return MakeHero(Clips{}, {}); }
  PlayerController* MakeHero(Clips clips,
                             const std::function<void(engine::GameObject&)>& beforeWake) {
    using engine::GameObject;
    // Comes first so that Globals::m_instance is already set when the hero's creation hooks run.
    MakeHub();
    // The bars and the tint are not handed to the hero here, unlike the buttons and the stick, so
    // their object names must stay as they are.
    lifeBar = GameObject::Create("PlayerLifeBar")->AddComponent<UISlider>();
    manaBar = GameObject::Create("PlayerManaBar")->AddComponent<UISlider>();
    tint = GameObject::Create("DamageScreenEffect")->AddComponent<UISprite>();
    attackButton = GameObject::Create("Attack")->AddComponent<UIButtonExtended>();
    defenceButton = GameObject::Create("Defence")->AddComponent<UIButtonExtended>();
    stick = GameObject::Create("Stick")->AddComponent<UIJoystick>();
    stick->normalize = true;

    hero = GameObject::Create("Hero");
    // Switched off before any component is added. Otherwise the hooks could run on a half-built
    // hero, without stats, clips or controls.
    hero->SetActive(false);
    hero->set_tag("Player");
    hero->set_layer(8);
    stats = hero->AddComponent<StatController>();
    // Mana starts half full, so a test can see it both rise and fall, and Damage and Armor have
    // high maxima that leave room for buffs.
    stats->Stats = {Entry(StatType::Hp, 100, 100),       Entry(StatType::Mana, 50, 100),
                    Entry(StatType::Damage, 10, 1000),   Entry(StatType::Armor, 5, 1000),
                    Entry(StatType::SkillPower, 0, 100), Entry(StatType::MovementSpeed, 0, 10)};
    body = hero->AddComponent<engine::CharacterController>();
    clipPlayer = hero->AddComponent<engine::Animation>();
    auto add = [&](const char* name, float length) {
      auto clip = std::make_shared<engine::AnimationClip>();
      clip->name = name;
      clip->length = length;
      clipPlayer->AddClip(clip);
    };
    add("idle", 1.0f);
    add("walk", 1.0f);
    add("run", 1.0f);
    add("attack1", clips.swing);
    add("attack2", clips.swing);
    add("attack3", clips.swing);
    add("defence1", 0.5f);
    add("hit1", clips.hit);
    add("death1", clips.death);
    add("magic", clips.magic);
    skills = hero->AddComponent<SkillController>();
    input = hero->AddComponent<CameraRelativeControl>();
    input->btnAttack = attackButton;
    input->btnDefence = defenceButton;
    input->moveJoystick = stick;
    player = hero->AddComponent<PlayerController>();
    player->myAnimation = clipPlayer;
    // The short overload passes an empty function, and calling one would throw, hence the test.
    if (beforeWake) beforeWake(*hero);
    hero->SetActive(true);
    // Runs the hero's first update, so tests start from a settled hero and not from one just
    // switched on.
    StepFrames(1);
    return player;
  }

  // The game scene's hub as the hero meets it: its statics, the overlay and the
  // labels; it never wakes, so it builds no level and no pools.
  void MakeHub() {
    using engine::GameObject;
    // A second call keeps the existing hub. If some other code set the instance, `hub` and
    // `overlay` stay null in this fixture.
    if (Globals::m_instance) return;
    GameObject* overlayObject = GameObject::Create("TextOverlay");
    overlay = overlayObject->AddComponent<TextOverlay>();
    GameObject* hubObject = GameObject::Create("_Main Camera");
    hubObject->SetActive(false);
    hub = hubObject->AddComponent<Globals>();
    hub->textOverlay = overlayObject;
    // Set by hand because the inactive hub runs no creation hooks that could do it.
    Globals::m_instance = hub;
  }

  void HoldAttack(bool held) { attackButton->OnPress(held); }
  void HoldDefence(bool held) { defenceButton->OnPress(held); }
  float Hp() const { return stats->GetStatValue(StatType::Hp); }

  // None of these own their objects. They are null until MakeHero or MakeHub fills them, and a
  // second MakeHero points the hero and HUD ones at new objects.
  Globals* hub = nullptr;
  TextOverlay* overlay = nullptr;
  engine::GameObject* hero = nullptr;
  PlayerController* player = nullptr;
  StatController* stats = nullptr;
  SkillController* skills = nullptr;
  CameraRelativeControl* input = nullptr;
  engine::CharacterController* body = nullptr;
  engine::Animation* clipPlayer = nullptr;
  UISlider* lifeBar = nullptr;
  UISlider* manaBar = nullptr;
  UISprite* tint = nullptr;
  UIButtonExtended* attackButton = nullptr;
  UIButtonExtended* defenceButton = nullptr;
  UIJoystick* stick = nullptr;
};

}  // namespace hero_test
