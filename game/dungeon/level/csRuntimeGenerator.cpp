/*
 * Turns the level record picked by the `DungeonManager` indices into a standing level. The
 * "Initialize" message looks up the sibling components and starts the build, which copies the
 * record's settings into the generator and then loops over map creation and placement until one
 * map is accepted. The shared `csRandom` ties the steps together: its `mSeed` identifies the map
 * being tried, and both the retry step and the final report read it back. Decorating, scaling and
 * moving the hero come after the loop, in that order, and a failed build skips them.
 */
#include "game/dungeon/level/csRuntimeGenerator.h"

#include <cmath>
#include <string>

#include "game/core/Constants.h"
#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csRandom.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/base/Enum.h"
#include "platform/base/Wrapping.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/LightmapSettings.h"
#include "utility/DebugU.h"

ENGINE_REGISTER_COMPONENT(csRuntimeGenerator);

namespace {

// Maps 0..255 channels to 0..1 with full opacity, so 50 becomes about 0.196. Values are not
// clamped.
engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

csRuntimeGenerator::csRuntimeGenerator()
    : colors{Rgb(50, 50, 150),   Rgb(50, 50, 150),  Rgb(0, 100, 150),  Rgb(30, 30, 30),
             Rgb(50, 50, 50),    Rgb(50, 20, 0),    Rgb(50, 100, 200), Rgb(130, 100, 80),
             Rgb(100, 100, 100), Rgb(50, 100, 100), Rgb(100, 100, 50)} {}

void csRuntimeGenerator::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Initialize", &csRuntimeGenerator::Initialize}});
}

// The neighbours are found when "Initialize" arrives, so a file sets none of them.
void csRuntimeGenerator::DeclareFields(engine::FieldTable& fields) {
  fields.Add("seed", &csRuntimeGenerator::seed);
  fields.Add("debug", &csRuntimeGenerator::debug);
  fields.Add("colors", &csRuntimeGenerator::colors);
}

// The lookups must come before the build, which reads these references. An implementor of another
// class leaves a null after the cast, and the build then returns false.
void csRuntimeGenerator::Initialize() {
  dungeonGenerator = GetComponent<coDungeonGenerator>();
  dungeonImplementor =
      dynamic_cast<coDungeonImplementorDinky*>(GetComponent<coDungeonImplementor>());
  dungeonDecorator = GetComponent<coDungeonDecoratorDinky>();
  GenerateRuntimeDungeon();
  // Assigned after the build, so the build above logs according to the value the field held
  // before, and later builds follow the constant.
  debug = Constants::GENERATING_DEBUG;
}

// Swaps the colour texture of the first lightmap only. An index outside the manager's list,
// negative ones included, makes `at` throw.
void csRuntimeGenerator::ApplyLightmap(int32_t lightmap) {
  std::vector<engine::LightmapData> lightmaps = engine::LightmapSettings::lightmaps();
  if (Brumel::DebugU::enabled()) {
    Brumel::DebugU::Log(lightmaps.empty() || !lightmaps[0].lightmapColor
                            ? std::string("The scene has no lightmap")
                            : "Scene lightmap: " + lightmaps[0].lightmapColor->name,
                        gameObject());
  }
  if (lightmaps.empty()) return;
  const auto& textures =
      engine::Require(DungeonManager::instance.get(), "DungeonManager.instance")->lightMaps;
  lightmaps[0].lightmapColor = textures.at(static_cast<size_t>(lightmap));
  if (Brumel::DebugU::enabled() && lightmaps[0].lightmapColor) {
    Brumel::DebugU::Log("Level lightmap: " + lightmaps[0].lightmapColor->name, gameObject());
  }
  // The vector edited above is a local copy, so the new texture takes effect only once the list is
  // handed back.
  engine::LightmapSettings::set_lightmaps(std::move(lightmaps));
}

bool csRuntimeGenerator::GenerateRuntimeDungeon() {
  levelBuilt_ = false;
  triesTaken_ = 0;
  // An earlier build leaves this object at `kLevelScale`. Pieces are attached keeping their world
  // pose, so they must be placed at scale one for the later scaling to enlarge them.
  transform()->set_localScale(engine::Vector3::one());
  coDungeonGenerator* generator = dungeonGenerator.get();
  coDungeonImplementorDinky* implementor = dungeonImplementor.get();
  if (generator == nullptr || implementor == nullptr) return false;

  const int32_t worldIndex = DungeonManager::indexOfWorld;
  const int32_t levelIndex = DungeonManager::indexOfDungeon;
  if (debug) {
    engine::Debug::Log(
        "Building world " + std::to_string(worldIndex) + " level " + std::to_string(levelIndex),
        gameObject());
  }
  const DungeonManager::World::Dungeon& level =
      DungeonManager::worlds.at(static_cast<size_t>(worldIndex))
          .dungeons.at(static_cast<size_t>(levelIndex));

  const bool randomSeed = level.fixedSeed == DungeonManager::kRandomSeed;
  // Doubling makes a time-based seed even: 12.5 seconds rounds to 12 and gives 24, 13.5 rounds to
  // 14 and gives 28.
  if (randomSeed) {
    // Halves round to the even number (the default rounding mode).
    seed = 2 * static_cast<int32_t>(std::nearbyint(engine::Time::realtimeSinceStartup()));
  } else {
    seed = level.fixedSeed;
  }
  csRandom& random = csRandom::Instance();
  random.Initialize(seed);
  seed = random.mSeed;
  if (debug) {
    engine::Debug::Log("Seed " + std::to_string(seed) + (randomSeed ? " (random)" : " (fixed)"),
                       gameObject());
  }

  generator->m_dungeonSize = level.size;
  generator->set_RoomCount(level.rooms);
  generator->m_twists = level.twists;
  if (debug) {
    engine::Debug::Log("Size " + std::to_string(static_cast<int32_t>(level.size)) + ", rooms " +
                           std::to_string(generator->RoomCount()) + ", twists " +
                           std::to_string(static_cast<int32_t>(level.twists)),
                       gameObject());
  }
  ApplyLightmap(level.lightmap);

  generator->DestroyDungeon();
  // Remembered because failed tries lower the generator's count; it is put back once a level
  // stands.
  const int32_t levelRooms = generator->RoomCount();

  // The builder puts the hero on each try's entrance; a build that ends with
  // no level puts it back where it stood.
  engine::GameObject* hero = implementor->m_prefab_Player.get();
  const engine::Vector3 heroPosition =
      hero != nullptr ? hero->transform()->position() : engine::Vector3::zero();
  const engine::Quaternion heroRotation =
      hero != nullptr ? hero->transform()->rotation() : engine::Quaternion::identity();

  // Scope guard: the flag is cleared on either return below, and also when an exception other than
  // a stalled maze unwinds through here.
  struct OnlyValidLevels {
    explicit OnlyValidLevels(coDungeonImplementorDinky& b) : builder(b) {
      builder.onlyValidLevels = true;
    }
    ~OnlyValidLevels() { builder.onlyValidLevels = false; }
    coDungeonImplementorDinky& builder;
  } onlyValid(*implementor);
  bool built = false;
  int32_t failed = 0;
  for (int32_t i = 0; i < kMaxTries && !built; ++i) {
    if (debug) engine::Debug::Log("Try " + std::to_string(i + 1), gameObject());
    generator->m_deadEnds = coDungeonGenerator::enDeadEnds::Allow;
    triesTaken_ = i + 1;
    try {
      generator->CreateDungeon();
      built = implementor->ImplementDungeon();
    } catch (const DenseMazeStalledException&) {
      // A maze that stalls on this seed is one more failed try.
      built = false;
    }
    // Leaves before the seed and room count change, so both still describe the map that was built.
    if (built) break;
    ++failed;
    // Seeds near the ends of the 32-bit range wrap round to the other end.
    const int32_t s = random.mSeed;
    // Starting from seed 100, and as long as `mSeed` reads back what was set, tries 1 to 5 use 100
    // to 104. The fifth failure (i = 4) steps back to 101 and drops a room, so tries 6 to 9 repeat
    // 101 to 104 with one room fewer, and try 10 starts at 101 again with two fewer.
    if (i == 0 || i % 4 != 0) {
      seed = base::WrappingAdd(s, 1);
      random.Initialize(seed);
    } else {
      seed = base::WrappingSub(s, 3);
      random.Initialize(seed);
      generator->set_RoomCount(generator->m_roomCount - 1);
    }
  }

  if (!built) {
    // Nothing of the tries may stay: a caller that starts the level anyway
    // would start it in pieces.
    generator->DestroyDungeon();
    // The saved pose is applied only while the builder's field still yields the same object; if
    // the field was cleared or changed meanwhile, the old pointer is not touched.
    if (hero != nullptr && implementor->m_prefab_Player.get() == hero) {
      hero->transform()->set_position(heroPosition);
      hero->transform()->set_rotation(heroRotation);
    }
    engine::Debug::LogError(
        "Tried " + std::to_string(kMaxTries) + " times to generate valid dungeon; gave up!",
        gameObject());
    return false;
  }

  if (debug) {
    // Logged before the count is restored, so it shows the number the successful try ran with.
    engine::Debug::Log("Rooms used: " + std::to_string(generator->RoomCount()), gameObject());
  }
  generator->set_RoomCount(levelRooms);
  if (coDungeonDecoratorDinky* decorator = dungeonDecorator.get()) decorator->DecorateDungeon();
  // Scaling the parent also spreads its children: cells 10 units apart end up 20 apart.
  transform()->set_localScale({kLevelScale, kLevelScale, kLevelScale});
  levelBuilt_ = true;
  PutHeroOnSpawnPoint(failed);
  return true;
}

// Runs after scaling, so a spawn point inside the level is read at its final place. Without a
// spawn point the hero stays where the build left it; with one, a hero tagged "Player" is
// required. Only the position changes, not the rotation.
void csRuntimeGenerator::PutHeroOnSpawnPoint(int32_t failedTries) {
  engine::GameObject* spawnPoint = engine::GameObject::Find("_spawnPoint");
  if (spawnPoint == nullptr) return;
  engine::GameObject* hero =
      engine::Require(engine::GameObject::FindWithTag("Player"), "the hero (tag \"Player\")");
  hero->transform()->set_position(spawnPoint->transform()->position());
  seed = csRandom::Instance().mSeed;
  if (Constants::DEBUG) {
    if (engine::GameObject* label = engine::GameObject::Find("LabelDebugger")) {
      // The label is optional, and so is a receiver for "Init" on it.
      label->SendMessage("Init", seed, engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  if (debug) {
    const coDungeonGenerator& generator = *dungeonGenerator;
    engine::Debug::Log(
        "Built from seed " + std::to_string(seed) + "; dead ends " +
            base::EnumText(generator.m_deadEnds, EnumMembers(generator.m_deadEnds)) + ", twists " +
            base::EnumText(generator.m_twists, EnumMembers(generator.m_twists)) + ", corridors " +
            base::EnumText(generator.m_corridors, EnumMembers(generator.m_corridors)) +
            "; failed tries " + std::to_string(failedTries),
        gameObject());
  }
}
