// One frame of play on the largest level: the hero runs (with a speed buff) and
// swings among twelve enemies that close in on it, the camera following, physics
// and the hero's triggers included, stepped as the game steps its frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/CameraRelativeControl.h"
#include "game/combat/hero/CameraShake.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/SmoothFollow.h"
#include "game/combat/hero/Weapon.h"
#include "game/combat/skills/SkillController.h"
#include "game/combat/stats/StatController.h"
#include "game/dungeon/level/LevelPieces.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/widgets/UIJoystick.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"

namespace {

using engine::GameObject;

// Walks its enemy towards the hero, as the enemies' own controller will.
class Closer : public engine::Behaviour {
  ENGINE_COMPONENT(Closer, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> hero;
  void Update() override {
    // The handle is looked up anew each frame, and the enemy does nothing while the hero or its
    // own controller is missing.
    const engine::Transform* target = hero.get();
    auto* body = GetComponent<engine::CharacterController>();
    if (target == nullptr || body == nullptr) return;
    engine::Vector3 to = target->position() - transform()->position();
    // Height is dropped so that distance and direction are measured on the ground. An offset of
    // (3, 2, 4) becomes (3, 0, 4), length 5, and gives a velocity of (1.8, 0, 2.4). Within 1.2
    // units the velocity is zero, but SimpleMove is still called.
    to.y = 0;
    body->SimpleMove(to.magnitude() > 1.2f ? to.normalized() * 3.0f : engine::Vector3::zero());
  }
};

// Finds the level with the highest score across all worlds and writes its zero-based indices. With
// no levels at all, the arguments keep the values the caller gave them.
void Largest(int32_t& world, int32_t& level) {
  int64_t best = -1;
  for (size_t w = 0; w < DungeonManager::worlds.size(); ++w) {
    const auto& levels = DungeonManager::worlds[w].dungeons;
    for (size_t l = 0; l < levels.size(); ++l) {
      const auto side = static_cast<int64_t>(levels[l].size);
      // Area outweighs rooms as long as the room counts stay small beside it: side 20 with 9 rooms
      // scores 40009, side 21 with none 44100. Between equal sides the rooms decide.
      const int64_t score = side * side * 100 + levels[l].rooms;
      // The strict comparison keeps the first of several equal levels, and starting from -1 lets
      // even a score of 0 be taken.
      if (score > best) {
        best = score;
        world = static_cast<int32_t>(w);
        level = static_cast<int32_t>(l);
      }
    }
  }
}

StatController::StatEntry Entry(StatType stat, float value, float max) {
  StatController::StatEntry entry;
  entry.Name = stat;
  entry.StartingValue = value;
  entry.StartingMaxValue = max;
  return entry;
}

// Builds the controls and then the hero with its sword, and returns with the stick pushed forward
// and the attack button held. It steps the main loop once, so a runtime must already exist.
GameObject* MakeHero(const engine::Vector3& at) {
  auto* attack = GameObject::Create("Attack")->AddComponent<UIButtonExtended>();
  // No pointer to these three objects is kept, so their names matter to any code that looks them
  // up.
  GameObject::Create("PlayerLifeBar")->AddComponent<UISlider>();
  GameObject::Create("PlayerManaBar")->AddComponent<UISlider>();
  GameObject::Create("DamageScreenEffect")->AddComponent<UISprite>();
  auto* stick = GameObject::Create("Stick")->AddComponent<UIJoystick>();
  stick->normalize = true;

  GameObject* hero = GameObject::Create("warrior_opt");
  // The hero stays inactive until its components, stats, controls and weapon are all in place; it
  // is activated near the end.
  hero->SetActive(false);
  hero->set_tag("Player");
  hero->set_layer(8);
  hero->transform()->set_position(at);
  auto* stats = hero->AddComponent<StatController>();
  // The large Hp leaves the hero plenty to lose over a long run.
  stats->Stats = {Entry(StatType::Hp, 100000, 100000), Entry(StatType::Mana, 50, 100),
                  Entry(StatType::Damage, 1, 1000),    Entry(StatType::Armor, 5, 1000),
                  Entry(StatType::SkillPower, 0, 100), Entry(StatType::MovementSpeed, 0, 10)};
  // Movement speed starts at 0 above, so this additive 5 is what supplies the speed.
  stats->DefaultStatModifiers = {
      StatModifier(StatType::MovementSpeed, StatModifierType::Additive, 5, 0)};
  auto* body = hero->AddComponent<engine::CharacterController>();
  body->set_radius(0.4f);
  body->set_height(1.8f);
  auto* clips = hero->AddComponent<engine::Animation>();
  for (const char* name : {"idle", "walk", "run", "attack1", "attack2", "attack3", "defence1",
                           "hit1", "death1", "magic"}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    // Searching backwards from position 0 is a prefix test: attack1 to attack3 last 1.2 seconds,
    // the other clips 1.0.
    clip->length = std::string(name).rfind("attack", 0) == 0 ? 1.2f : 1.0f;
    clips->AddClip(clip);
  }
  hero->AddComponent<SkillController>();
  auto* input = hero->AddComponent<CameraRelativeControl>();
  input->btnAttack = attack;
  input->moveJoystick = stick;
  auto* player = hero->AddComponent<PlayerController>();
  player->myAnimation = clips;

  GameObject* sword = GameObject::Create("sword");
  // As a child of the hero, the sword's trigger moves and turns with it.
  sword->transform()->SetParent(hero->transform());
  sword->transform()->set_localPosition({0, 1, 0.9f});
  sword->set_layer(9);
  auto* trigger = sword->AddComponent<engine::BoxCollider>();
  trigger->set_isTrigger(true);
  trigger->set_size({1.6f, 1.0f, 1.4f});
  sword->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  sword->AddComponent<Weapon>();
  player->Weapons.emplace_back(sword);

  hero->SetActive(true);
  engine::MainLoop::Step(1.0 / 60.0);  // the button starts, which clears its press
  stick->position = {0, 1};
  // Nothing here releases the button, so the press holds through settling and measuring.
  attack->OnPress(true);
  return hero;
}

// Builds the level, hero, enemies and camera once per call, lets the fight settle, then times
// single frames.
void HeroFrameOnTheLargestLevel(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Runtime runtime;
  GameObject* dungeon = LevelPieces::MakeDungeon();
  if (dungeon == nullptr) {
    state.SkipWithError("level piece templates missing");
    return;
  }
  auto* driver = dungeon->GetComponent<csRuntimeGenerator>();
  driver->Initialize();
  int32_t world = 0;
  int32_t level = 0;
  // Reads DungeonManager::worlds, so it has to come after the dungeon has been set up.
  Largest(world, level);
  DungeonManager::indexOfWorld = world;
  DungeonManager::indexOfDungeon = level;
  // Writes into the shared world table, replacing the level's own seed, so that every run plays on
  // the same map. It must be set before the level is generated.
  DungeonManager::worlds[static_cast<size_t>(world)]
      .dungeons[static_cast<size_t>(level)]
      .fixedSeed = 1;
  if (!driver->GenerateRuntimeDungeon()) {
    state.SkipWithError("the level did not build");
    return;
  }
  // The generated level already has an object tagged as the player. Its position is taken first,
  // then it is destroyed at once, so that the full hero is the one left with that tag.
  GameObject* bare = GameObject::FindWithTag("Player");
  const engine::Vector3 start = bare->transform()->position();
  engine::Object::DestroyImmediate(bare);
  GameObject* hero = MakeHero(start + engine::Vector3(0, 0.1f, 0));
  // Twelve steps of 30 degrees close the circle; enemy 3, at 90 degrees, stands at about (0, 0.1,
  // 1.5) from the start. The radius of 1.5 lies outside the 1.2 at which Closer stops, so they
  // begin by walking in.
  for (int i = 0; i < 12; ++i) {
    GameObject* enemy = GameObject::Create("enemy");
    enemy->set_tag("Enemy");
    enemy->set_layer(13);
    const float angle = static_cast<float>(i) * 30.0f * engine::Mathf::Deg2Rad;
    enemy->transform()->set_position(
        start + engine::Vector3(std::cos(angle) * 1.5f, 0.1f, std::sin(angle) * 1.5f));
    auto* body = enemy->AddComponent<engine::CharacterController>();
    body->set_radius(0.4f);
    body->set_height(1.8f);
    // Such a life total keeps the enemies from dying, so the load per frame stays steady and all
    // twelve can be counted at the end.
    enemy->AddComponent<enemy01>()->life = 1e9f;
    enemy->AddComponent<Closer>()->hero = hero->transform();
  }
  GameObject* camera = GameObject::Create("_Main Camera");
  camera->AddComponent<SmoothFollow>();
  camera->AddComponent<CameraShake>();
  // These 120 steps make two seconds of game time, outside the measurement.
  for (int i = 0; i < 120; ++i) engine::MainLoop::Step(1.0 / 60.0);  // settle into the combo

  const auto* player = hero->GetComponent<PlayerController>();
  int64_t hits = 0;
  for (auto _ : state) {
    engine::MainLoop::Step(1.0 / 60.0);
    benchmark::DoNotOptimize(player->state);
  }
  // Gathered after the timed loop. The lists are not cleared here after settling, so they may
  // include hits from those frames too.
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Enemy")) {
    hits += static_cast<int64_t>(go->GetComponent<enemy01>()->hits.size());
  }
  state.counters["hits_dealt"] = static_cast<double>(hits);
  // The indices are zero-based, so the label adds one to each.
  state.SetLabel("world " + std::to_string(world + 1) + " level " + std::to_string(level + 1) +
                 ", pieces " + std::to_string(dungeon->children().size()));
}
// Each of the nine repetitions calls the function again and so rebuilds the whole scene; the
// report gives the aggregates, not the single runs.
BENCHMARK(HeroFrameOnTheLargestLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
