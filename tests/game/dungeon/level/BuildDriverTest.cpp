/*
 * Exercises the driver that turns a chosen level into a built one by trying seeds until a try
 * succeeds. The tests pick the level through DungeonManager's static indices, change its settings,
 * then run the driver with a builder that records its tries, fails on demand or places every try.
 * Settings and the random streams are shared state, so each test sets the level and seed it relies
 * on before it builds. Besides the schedule of tries, the tests pin what is left behind after
 * success, after failure and with bad input.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csRandom.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/LightmapSettings.h"
#include "platform/engine/media/Texture.h"
#include "tests/game/dungeon/level/LevelTestSupport.h"

namespace leveltest {
namespace {

// Records the seed and room count of every try; fails before `succeedOn`
// (counted from 1; 0 fails every try) and may stall the maze on one try.
class RecordingBuilder : public coDungeonImplementorDinky {
  ENGINE_COMPONENT(RecordingBuilder, coDungeonImplementorDinky)

 public:
  bool ImplementDungeon() override {
    // Recorded before anything can fail, so stalled and rejected tries are in the list too. The
    // seed is read from the shared stream, which the driver must have seeded by now.
    tries.emplace_back(csRandom::Instance().mSeed, GetComponent<coDungeonGenerator>()->RoomCount());
    const int try_ = static_cast<int>(tries.size());
    if (try_ == stallOn) throw DenseMazeStalledException("stalled");
    // The real build runs even on a try that will be reported as failed, so the driver also has to
    // cope with what such a try leaves behind. Conversely, reaching succeedOn does not help if the
    // real build fails.
    const bool built = coDungeonImplementorDinky::ImplementDungeon();
    return succeedOn > 0 && try_ >= succeedOn && built;
  }

  // The seed comes first in each pair, the room count second.
  std::vector<std::pair<int32_t, int32_t>> tries;
  int succeedOn = 0;
  int stallOn = 0;
};

// Places every try, as the driver's tries were placed before they were judged.
class PlacingBuilder : public coDungeonImplementorDinky {
  ENGINE_COMPONENT(PlacingBuilder, coDungeonImplementorDinky)

 public:
  bool ImplementDungeon() override {
    // Set again on every try, just before the real build reads it, so no earlier value can matter.
    onlyValidLevels = false;
    return coDungeonImplementorDinky::ImplementDungeon();
  }
};

class BuildDriverTest : public LevelTest {
 protected:
  // An index out of range throws here instead of reaching past the list.
  DungeonManager::World::Dungeon& Level(int world, int level) {
    return DungeonManager::worlds.at(static_cast<size_t>(world))
        .dungeons.at(static_cast<size_t>(level));
  }
  void Choose(int world, int level) {
    DungeonManager::indexOfWorld = world;
    DungeonManager::indexOfDungeon = level;
  }

  // A "Dungeon" without furniture whose driver builds with `Builder`.
  template <class Builder>
  csRuntimeGenerator* Bare(const char* name) {
    // The object gets its own generator, builder and driver, and borrows only the hero and the two
    // prefabs from the fixture. The driver's references are set by hand, as it would otherwise
    // have nothing to build with.
    engine::GameObject* other = engine::GameObject::Create(name);
    other->AddComponent<coDungeonGenerator>();
    auto* bare = other->AddComponent<Builder>();
    LevelPieces::Equip(*bare, hero);
    bare->m_prefab_Exit = builder->m_prefab_Exit;
    bare->m_prefab_BossRoom = builder->m_prefab_BossRoom;
    auto* bareDriver = other->AddComponent<csRuntimeGenerator>();
    bareDriver->dungeonGenerator = other->GetComponent<coDungeonGenerator>();
    bareDriver->dungeonImplementor = bare;
    return bareDriver;
  }

  // A second "Dungeon" whose builder records its tries.
  RecordingBuilder* Recording() {
    engine::GameObject* other = engine::GameObject::Create("Recorded");
    other->AddComponent<coDungeonGenerator>();
    auto* recording = other->AddComponent<RecordingBuilder>();
    LevelPieces::Equip(*recording, hero);
    recording->m_prefab_Exit = builder->m_prefab_Exit;
    recording->m_prefab_BossRoom = builder->m_prefab_BossRoom;
    // Each call overwrites this pointer, and it dangles once the recorded object is destroyed. Use
    // it only between Recording and DestroyImmediate.
    recordedDriver = other->AddComponent<csRuntimeGenerator>();
    recordedDriver->dungeonGenerator = other->GetComponent<coDungeonGenerator>();
    recordedDriver->dungeonImplementor = recording;
    return recording;
  }

  csRuntimeGenerator* recordedDriver = nullptr;
};

// Seeds next to the ends of the 32-bit range wrap round to the other end.
TEST_F(BuildDriverTest, TriesFollowTheSeedAndRoomSchedule) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  // From the second value, adding 1 and 2 stays in range and adding 3 wraps to the lowest integer.
  // From the last one, adding 1 already wraps.
  for (const int32_t s0 : {100, kTop - 2, kTop}) {
    SCOPED_TRACE(s0);
    Choose(1, 1);
    Level(1, 1).fixedSeed = s0;
    Level(1, 1).rooms = 10;
    RecordingBuilder* recording = Recording();
    // The last try allowed, so the whole schedule gets recorded.
    recording->succeedOn = 28;
    recordedDriver->GenerateRuntimeDungeon();

    // The level's own seed is tried once, then rounds of four seeds follow, each round with one
    // room fewer. From seed 100 with 10 rooms: 101 to 104 with 10 rooms, the same four with 9, and
    // so on until 101 to 103 with 4 rooms fill tries 26 to 28.
    std::vector<std::pair<int32_t, int32_t>> expected = {{s0, 10}};
    for (int k = 0; expected.size() < 28; ++k) {
      for (int j = 1; j <= 4 && expected.size() < 28; ++j) {
        // Narrowing keeps the low 32 bits.
        expected.emplace_back(static_cast<int32_t>(int64_t{s0} + j), std::max(1, 10 - k));
      }
    }
    EXPECT_EQ(recording->tries, expected);
    EXPECT_EQ(recordedDriver->TriesTaken(), 28);
    // Try 28 may or may not make a level of that map; the room count is back
    // to the level's either way once a level stands.
    if (recordedDriver->LevelBuilt()) {
      EXPECT_EQ(recording->GetComponent<coDungeonGenerator>()->RoomCount(), 10);
    }
    engine::Object::DestroyImmediate(recording->gameObject());
  }
}

// Judged tries place nothing when they fail, yet every level, its tries and
// the draws after it are those of placing every try.
TEST_F(BuildDriverTest, JudgedTriesBuildWhatPlacedTriesBuild) {
  csRuntimeGenerator* judging = Bare<coDungeonImplementorDinky>("Judging");
  csRuntimeGenerator* placing = Bare<PlacingBuilder>("Placing");
  // Lists the children in order with their names and local positions, so a piece placed in another
  // order counts as a difference.
  auto pieces = [](const csRuntimeGenerator& built) {
    std::vector<std::pair<std::string, engine::Vector3>> all;
    for (const auto& child : built.gameObject()->children()) {
      all.emplace_back(child->name(), child->transform()->localPosition());
    }
    return all;
  };
  Choose(1, 1);
  int32_t failedTries = 0;
  for (int32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Level(1, 1).fixedSeed = seed;
    // The engine's random stream is separate from the generator's and is not set by the level's
    // seed. Both drivers must start it from the same state for their results to be comparable.
    engine::Random::InitState(seed);
    const bool placed = placing->GenerateRuntimeDungeon();
    // Kept before the stream is reset for the second driver. Equal end states mean that judging a
    // try first costs or saves no engine draws.
    const engine::Random::State afterPlacing = engine::Random::state();
    engine::Random::InitState(seed);
    EXPECT_EQ(judging->GenerateRuntimeDungeon(), placed);
    EXPECT_EQ(engine::Random::state(), afterPlacing);
    EXPECT_EQ(judging->TriesTaken(), placing->TriesTaken());
    EXPECT_EQ(pieces(*judging), pieces(*placing));
    // Counts the tries before each driver's last one. If every seed worked at once, judging and
    // placing could not differ and the test would prove nothing, hence the check after the loop.
    failedTries += placing->TriesTaken() - 1;
  }
  EXPECT_GT(failedTries, 0);
}

// The exception thrown by the first try must not leave the driver; it moves on to the next seed as
// after any other failure.
TEST_F(BuildDriverTest, StalledMazeIsAFailedTry) {
  Choose(0, 0);
  const int32_t s0 = Level(0, 0).fixedSeed;
  RecordingBuilder* recording = Recording();
  recording->stallOn = 1;
  recording->succeedOn = 2;
  recordedDriver->GenerateRuntimeDungeon();
  // At least two, not exactly two: the second try is allowed to succeed but still fails if its map
  // makes no valid level.
  ASSERT_GE(recording->tries.size(), 2u);
  EXPECT_EQ(recording->tries[0].first, s0);
  EXPECT_EQ(recording->tries[1].first, s0 + 1);
}

TEST_F(BuildDriverTest, AfterTheLastFailedTryNoLevelIsLeftAndTheErrorIsLogged) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "no debug");
    // The log outlives a pass of the loop, and the error below is expected exactly once in each.
    ClearLog();
    Choose(1, 1);
    Level(1, 1).fixedSeed = 9;
    RecordingBuilder* recording = Recording();
    recordedDriver->debug = debug;
    // A position of its own, so that a hero moved by a failed build would be noticed.
    const engine::Vector3 heroAt(7, 7, 7);
    hero->transform()->set_position(heroAt);
    recording->succeedOn = 0;

    EXPECT_FALSE(recordedDriver->GenerateRuntimeDungeon());
    EXPECT_FALSE(recordedDriver->LevelBuilt());
    EXPECT_EQ(recording->tries.size(), 28u);
    // The real build ran on every one of the 28 tries. No pieces, no map and no changed scale may
    // remain from any of them.
    EXPECT_TRUE(recording->gameObject()->children().empty());
    EXPECT_EQ(recording->GetComponent<coDungeonGenerator>()->Dungeon(), nullptr);
    EXPECT_EQ(recording->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(hero->transform()->position(), heroAt);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Tried 28 times to generate valid dungeon; gave up!"});
    const std::vector<std::string> logged = Logged(engine::LogLevel::Info);
    const auto tryLines = std::count_if(logged.begin(), logged.end(),
                                        [](const std::string& l) { return l.starts_with("Try "); });
    // Debug adds one line for each try but leaves the error as it is.
    EXPECT_EQ(tryLines, debug ? 28 : 0);
    engine::Object::DestroyImmediate(recording->gameObject());
  }
}

TEST_F(BuildDriverTest, BuiltLevelIsDoubledWithTheHeroOnItsSpawnPoint) {
  Choose(0, 0);
  // Set to something other than the expected end value, so the check below shows that the build
  // itself changes it to Allow.
  generator->m_deadEnds = coDungeonGenerator::enDeadEnds::Major;
  dungeon->SendMessage("Initialize");
  ASSERT_TRUE(driver->LevelBuilt());
  EXPECT_EQ(driver->seed, Level(0, 0).fixedSeed);
  EXPECT_EQ(dungeon->transform()->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(generator->m_deadEnds, coDungeonGenerator::enDeadEnds::Allow);
  engine::GameObject* spawn = engine::GameObject::Find("_spawnPoint");
  ASSERT_NE(spawn, nullptr);
  // The hero has to be moved after the level is scaled. Placed earlier, he would stand at the
  // spawn point's old position, half as far from the origin.
  EXPECT_EQ(hero->transform()->position(), spawn->transform()->position());
  // The entrance's start point, twice as far from the origin as built.
  const auto entrance = PiecesNamed("Entrance");
  ASSERT_EQ(entrance.size(), 1u);
  // The entrance is listed with its position as built, before scaling: an x of 30 there would put
  // the spawn point at 60.
  EXPECT_FLOAT_EQ(spawn->transform()->position().x, entrance[0].x * 2);
  // The furniture and doors carry their tags; the boss room stands below.
  size_t furniture = 0;
  for (const Piece& p : Pieces()) furniture += p.tag == "FURNITURE";
  EXPECT_GT(furniture, 0u);
  EXPECT_FLOAT_EQ(DungeonManager::instance->bossRoom->transform()->position().y, -80.0f);
}

TEST_F(BuildDriverTest, RoomCountIsKeptWithinOneAndTwentyFive) {
  // Each pair holds the level's setting and the count used: 40 is cut to 25, 0 is raised to 1, and
  // 12 passes unchanged.
  for (const auto& [rooms, used] : {std::pair{40, 25}, std::pair{0, 1}, std::pair{12, 12}}) {
    Choose(1, 1);
    Level(1, 1).fixedSeed = 3;
    Level(1, 1).rooms = rooms;
    RecordingBuilder* recording = Recording();
    recording->succeedOn = 1;
    recordedDriver->GenerateRuntimeDungeon();
    ASSERT_FALSE(recording->tries.empty());
    EXPECT_EQ(recording->tries[0].second, used) << rooms;
    engine::Object::DestroyImmediate(recording->gameObject());
  }
}

TEST_F(BuildDriverTest, ClockSeedIsTwiceTheRoundedRealTime) {
  // Halves round to the even number: 2.5 seconds become 2 and give seed 4, where rounding up would
  // give 6.
  for (const auto& [seconds, seed] :
       {std::pair{0.4, 0}, std::pair{1.0, 2}, std::pair{2.4, 4}, std::pair{2.5, 4}}) {
    // Advances by the difference, because the clock keeps its time from one pass to the next. The
    // times in the table therefore have to rise.
    clock().Advance(seconds - static_cast<double>(engine::Time::realtimeSinceStartup()));
    Choose(1, 1);
    // This value is not used as a seed; it tells the driver to take one from the clock.
    Level(1, 1).fixedSeed = DungeonManager::kRandomSeed;
    RecordingBuilder* recording = Recording();
    recording->succeedOn = 1;
    recordedDriver->GenerateRuntimeDungeon();
    ASSERT_FALSE(recording->tries.empty());
    EXPECT_EQ(recording->tries[0].first, seed) << seconds;
    engine::Object::DestroyImmediate(recording->gameObject());
  }
}

TEST_F(BuildDriverTest, LevelLightmapGoesIntoTheScenesFirstSlot) {
  auto dim = std::make_shared<engine::Texture>(engine::Texture{"dim", 0, 0});
  auto bright = std::make_shared<engine::Texture>(engine::Texture{"bright", 0, 0});
  DungeonManager::instance->lightMaps = {dim, bright};
  engine::LightmapSettings::set_lightmaps({engine::LightmapData{dim, nullptr}});
  Choose(0, 0);
  Level(0, 0).lightmap = 1;
  driver->Initialize();
  // Still one slot: the level's texture replaces the one that was there and is not added behind
  // it.
  ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
  EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor, bright);
  // An index beyond the textures stops the build before any try.
  Level(0, 0).lightmap = 2;
  // Two textures have the indices 0 and 1, so 2 is the first one out of range.
  EXPECT_THROW(driver->GenerateRuntimeDungeon(), std::out_of_range);
}

// The driver is added without a generator or builder. It reports failure by its return value alone
// and writes nothing to the log.
TEST_F(BuildDriverTest, MissingSettingsOrBuilderBuildNothingSilently) {
  csRuntimeGenerator* lone = engine::GameObject::Create("Lone")->AddComponent<csRuntimeGenerator>();
  EXPECT_FALSE(lone->GenerateRuntimeDungeon());
  EXPECT_TRUE(Logged().empty());
}

TEST_F(BuildDriverTest, OutOfRangeLevelIsAnIndexError) {
  Choose(0, 99);
  // With these unset the driver would return false before looking up the level, and the index
  // error would not show.
  driver->dungeonGenerator = generator;
  driver->dungeonImplementor = builder;
  EXPECT_THROW(driver->GenerateRuntimeDungeon(), std::out_of_range);
}

}  // namespace
}  // namespace leveltest
