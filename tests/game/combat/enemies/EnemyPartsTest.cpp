// The enemy's weapon window and parries, the life bar, the registry, the
// projectile and the caster's flight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/enemies/Arrow.h"
#include "game/combat/enemies/EnemyLifeBar.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/combat/enemies/enemy01.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/LaunchPoint.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/widgets/UISlider.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

// Notes every "ApplyDamage" it is sent.
class DamageProbe : public engine::Behaviour {
  ENGINE_COMPONENT(DamageProbe, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"ApplyDamage", &DamageProbe::ApplyDamage}});
  }
  void ApplyDamage(DamageInfo info) { taken.push_back(info); }
  std::vector<DamageInfo> taken;
};

class EnemyPartsTest : public EnemyFixture {
 protected:
  // A skeleton far away whose blade is touched by hand.
  EnemyWeaponCollision* Blade(enemy01*& owner) {
    owner = Spawn("skeleton", engine::Vector3(0, 0, 30));
    owner->halfAttackTime = 0.6f;
    StepFrames(1);
    return owner->weapons.at(0).get();
  }
};

TEST_F(EnemyPartsTest, ASwingHurtsOnceInsideItsWindow) {
  struct Case {
    float at;
    bool hurts;
  };
  for (const Case& c :
       std::vector<Case>{{0.3f, false}, {0.4f, false}, {0.5f, true}, {0.7f, false}}) {
    enemy01* owner = nullptr;
    EnemyWeaponCollision* blade = Blade(owner);
    owner->attackStart = engine::Time::time() - c.at;
    blade->AllowWeaponHit(1.0f);
    const float before = HeroLife();
    blade->OnTriggerEnter(hero->GetComponent<engine::Collider>());
    EXPECT_EQ(HeroLife() < before, c.hurts) << c.at;
    EXPECT_EQ(blade->hitEnabled, !c.hurts);
    const float after = HeroLife();
    blade->OnTriggerEnter(hero->GetComponent<engine::Collider>());
    EXPECT_EQ(HeroLife(), after);  // one hit per swing at most
    player->state = STATE::IDLE;
  }
}

TEST_F(EnemyPartsTest, TheShieldParriesEveryTouchAndADyingBladeHurtsNobody) {
  enemy01* owner = nullptr;
  EnemyWeaponCollision* blade = Blade(owner);
  engine::GameObject* shield = engine::GameObject::Create("shield");
  auto* shieldCollider = shield->AddComponent<engine::BoxCollider>();
  player->shield = shield;
  owner->attackStart = engine::Time::time() - 0.5f;
  blade->AllowWeaponHit(1.0f);
  const float before = HeroLife();
  for (int i = 0; i < 3; ++i) {
    player->state = STATE::DEFEND;
    blade->OnTriggerEnter(shieldCollider);
    EXPECT_NE(player->state, STATE::DEFEND);  // the recoil began
    EXPECT_TRUE(blade->hitEnabled);
    StepFrames(1);
  }
  EXPECT_EQ(HeroLife(), before);
  player->state = STATE::IDLE;
  owner->ChangeState(STATE::DYING);
  blade->OnTriggerEnter(hero->GetComponent<engine::Collider>());
  EXPECT_EQ(HeroLife(), before);
}

TEST_F(EnemyPartsTest, TheLifeBarStaysTwoSecondsAfterTheLastHit) {
  enemy01* enemy = Spawn("skeleton", engine::Vector3(0, 0, 30));
  StepFrames(2);
  EnemyLifeBar* bar = enemy->enemyLifeBarComp.get();
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  bar->SetTarget(enemy->transform(), 0.5f);
  StepSeconds(1.5);
  bar->SetTarget(enemy->transform(), 0.25f);
  StepSeconds(1.9);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->bar->value(), 0.25f);
  StepSeconds(0.2);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(EnemyPartsTest, TheRegistryFindsTheNearestEnemy) {
  auto* manager = engine::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
  EXPECT_EQ(EnemyManager::instance(), manager);
  EXPECT_FALSE(manager->TargetExists());
  EXPECT_EQ(manager->GetNearestTarget(engine::Vector3(1, 2, 3)), engine::Vector3::zero());
  enemy01* far = Spawn("skeleton", engine::Vector3(0, 0, 30));
  enemy01* near = Spawn("skeleton", engine::Vector3(0, 0, 10));
  enemy01* tie = Spawn("skeleton", engine::Vector3(0, 0, -10));
  for (enemy01* each : {far, near, tie}) manager->RegisterEnemy(each);
  EXPECT_EQ(manager->GetNearestTarget(engine::Vector3::zero()), near->transform()->position());
  manager->UnregisterEnemy(near);
  EXPECT_EQ(manager->GetNearestTarget(engine::Vector3::zero()), tie->transform()->position());
}

class ArrowTest : public EnemyFixture {
 protected:
  Arrow* Launch(DamageInfo::ATTACK_TYPE kind, engine::Vector3 from = engine::Vector3(0, 1, 20)) {
    const LaunchPoint launch{from, engine::Quaternion::identity()};
    Globals::ActivateArrow(launch, nullptr, DamageInfo(7.0f, kind, false, engine::Vector2::zero()),
                           engine::AudioClip{"arrow_hit", 0.3f});
    Arrow* last = nullptr;
    for (const auto& each : Globals::arrows) {
      Arrow* arrow = each->GetComponent<Arrow>();
      if (each->activeSelf() && (last == nullptr || arrow->timeStart >= last->timeStart))
        last = arrow;
    }
    return last;
  }
};

TEST_F(ArrowTest, AMissFliesThreeSecondsAndAboutThirtyUnits) {
  hero->SetActive(false);  // nothing in its way
  Arrow* arrow = Launch(DamageInfo::ATTACK_TYPE::ARROW, engine::Vector3(0, 1, 0));
  ASSERT_NE(arrow, nullptr);
  StepSeconds(2.95);
  EXPECT_EQ(arrow->state, FIREBALL_STATE::RUN);
  EXPECT_NEAR(engine::Vector3::Distance(arrow->transform()->position(), engine::Vector3(0, 1, 0)),
              29.5f, 0.3f);
  StepSeconds(0.1);
  EXPECT_EQ(arrow->state, FIREBALL_STATE::IDLE);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(ArrowTest, LogicTriggersAreFlownThroughAndTheHeroIsHit) {
  auto* probe = hero->AddComponent<DamageProbe>();
  engine::GameObject* logic = engine::GameObject::Create("_spawner");
  logic->set_tag("LogicCollider");
  logic->transform()->set_position(engine::Vector3(0, 1, 10));
  logic->AddComponent<engine::SphereCollider>()->set_isTrigger(true);
  Arrow* arrow = Launch(DamageInfo::ATTACK_TYPE::ARROW);
  ASSERT_TRUE(StepUntil([&] { return arrow->state != FIREBALL_STATE::RUN; }, 3.0));
  EXPECT_EQ(arrow->state, FIREBALL_STATE::HIT);
  ASSERT_EQ(probe->taken.size(), 1u);
  EXPECT_EQ(probe->taken[0].damage, 7.0f);
  EXPECT_LT(arrow->transform()->position().z, 2.0f);
  // The impact shows for 0.5 s, then the hit sound's length.
  EXPECT_TRUE(arrow->sparks->activeSelf());
  StepSeconds(0.7);
  EXPECT_EQ(arrow->state, FIREBALL_STATE::HIT);
  StepSeconds(0.2);
  EXPECT_EQ(arrow->state, FIREBALL_STATE::IDLE);
}

TEST_F(ArrowTest, EachKindShowsItsOwnLook) {
  struct Case {
    DamageInfo::ATTACK_TYPE kind;
    engine::Ref<engine::GameObject> Arrow::*core;
  };
  for (const Case& c :
       std::vector<Case>{{DamageInfo::ATTACK_TYPE::ARROW, &Arrow::core},
                         {DamageInfo::ATTACK_TYPE::DRAGONBREATH_R, &Arrow::dragonCoreR},
                         {DamageInfo::ATTACK_TYPE::DRAGONBREATH_G, &Arrow::dragonCoreG},
                         {DamageInfo::ATTACK_TYPE::DRAGONBREATH_B, &Arrow::dragonCoreB},
                         {DamageInfo::ATTACK_TYPE::DRAGONBREATH_Y, &Arrow::dragonCoreY}}) {
    Arrow* arrow = Launch(c.kind);
    int shown = 0;
    for (auto look : {&Arrow::core, &Arrow::dragonCoreR, &Arrow::dragonCoreG, &Arrow::dragonCoreB,
                      &Arrow::dragonCoreY}) {
      if ((arrow->*look)->activeSelf()) {
        ++shown;
        EXPECT_EQ(look, c.core);
      }
    }
    EXPECT_EQ(shown, 1);
    arrow->DisableFireball();
  }
}

TEST_F(ArrowTest, AFifthShotIsNotLaunched) {
  for (int i = 0; i < 5; ++i) Launch(DamageInfo::ATTACK_TYPE::ARROW);
  int flying = 0;
  for (const auto& each : Globals::arrows)
    flying += each->GetComponent<Arrow>()->state == FIREBALL_STATE::RUN;
  EXPECT_EQ(flying, 4);
  Arrow* busy = Globals::arrows[0]->GetComponent<Arrow>();
  EXPECT_FALSE(busy->Init(LaunchPoint{}, DamageInfo(), engine::AudioClip{}));
}

TEST_F(ArrowTest, ADyingArcherLoosesNothing) {
  enemy01* archer = Spawn("skeleton_archer", engine::Vector3(0, 0, 6));
  StepSeconds(1.1);
  ASSERT_TRUE(StepUntil([&] { return archer->attackStarted; }, 3.0));
  archer->ChangeState(STATE::DYING);
  StepSeconds(1.0);
  for (const auto& each : Globals::arrows) EXPECT_FALSE(each->activeSelf());
}

TEST_F(ArrowTest, TheCasterFleesAfterEachBolt) {
  enemy01* shaman = Spawn("goblin_shaman", engine::Vector3(0, 0, 6));
  int fled = 0;
  STATE last = shaman->state;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    StepFrames(1);
    if (shaman->state == STATE::FLEE && last != STATE::FLEE) ++fled;
    last = shaman->state;
  }
  EXPECT_GE(fled, 2);
}

}  // namespace
}  // namespace enemy_test
