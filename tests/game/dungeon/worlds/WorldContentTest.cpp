// The shipped world files: they read cleanly, follow the authoring rules, name
// only templates that docs/content.md lists, and every level's map generates
// within the level build's 28 tries.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/Constants.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csRandom.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Side = csDungeonCell::SideType;

class WorldContentTest : public testing_support::RuntimeFixture {
 protected:
  static std::vector<WorldDefinitions::File> ShippedFiles() {
    std::vector<WorldDefinitions::File> files;
    const std::filesystem::path folder(engine::Application::dataPath());
    for (const std::string& asset : WorldDefinitions::InstalledFiles()) {
      files.push_back(WorldDefinitions::ReadPath(asset, (folder / asset).string(), {true, true}));
    }
    return files;
  }

  static std::string ContentNotes() {
    return (std::filesystem::path(engine::Application::dataPath()).parent_path() / "docs" /
            "content.md")
        .string();
  }
};

// --- what the level build needs of a map at the least -----------------------
// The builder makes the first dead end whose corridor leads on (to a junction,
// or for 7 cells) the entrance and the next such dead end the exit, and needs
// one room that is not a one-cell room with three openings. A map without these
// makes the build try again, so the check below treats it as a failed try.

int32_t Openings(const csDungeonCell& cell) {
  return 4 - cell.WallCount();
}

bool LeadsOn(const csDungeon& dungeon, int32_t x, int32_t y, int32_t lastDir) {
  for (int32_t step = 0; step < 7; ++step) {
    if (x < 0 || y < 0 || x >= dungeon.Width() || y >= dungeon.Height()) return false;
    const csDungeonCell& cell =
        dungeon[engine::Vector2(static_cast<float>(x), static_cast<float>(y))];
    const int32_t walls = cell.WallCount();
    if (walls < 2) return true;
    if (walls == 3) return false;
    if (cell.southSide != Side::Wall && lastDir != 1) {
      ++y;
      lastDir = -1;
    } else if (cell.eastSide != Side::Wall && lastDir != 2) {
      ++x;
      lastDir = -2;
    } else if (cell.northSide != Side::Wall && lastDir != -1) {
      --y;
      lastDir = 1;
    } else if (cell.westSide != Side::Wall && lastDir != -2) {
      --x;
      lastDir = 2;
    }
  }
  return true;
}

bool IsOneCellRoom(const csDungeon& dungeon, int32_t x, int32_t y) {
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    const engine::Rect& b = room.Bounds();
    if (b.width == 1.0f && b.height == 1.0f && static_cast<int32_t>(b.x) == x &&
        static_cast<int32_t>(b.y) == y) {
      return true;
    }
  }
  return false;
}

bool BuilderCanUse(const csDungeon& dungeon) {
  bool room = false;
  for (const csDungeonRoom& r : dungeon.Rooms()) {
    const engine::Rect& b = r.Bounds();
    if (b.width != 1.0f || b.height != 1.0f) {
      room = true;
      continue;
    }
    const int32_t openings = Openings(dungeon[engine::Vector2(b.x, b.y)]);
    if (openings == 1 || openings == 2 || openings == 4) room = true;
  }
  int32_t ends = 0;
  for (int32_t x = 0; x < dungeon.Width(); ++x) {
    for (int32_t y = 0; y < dungeon.Height(); ++y) {
      const csDungeonCell& cell =
          dungeon[engine::Vector2(static_cast<float>(x), static_cast<float>(y))];
      if (!cell.IsDeadEnd() || IsOneCellRoom(dungeon, x, y)) continue;
      bool leads = false;
      if (cell.southSide != Side::Wall)
        leads = LeadsOn(dungeon, x, y + 1, -1);
      else if (cell.eastSide != Side::Wall)
        leads = LeadsOn(dungeon, x + 1, y, -2);
      else if (cell.northSide != Side::Wall)
        leads = LeadsOn(dungeon, x, y - 1, 1);
      else
        leads = LeadsOn(dungeon, x - 1, y, 2);
      if (leads) ++ends;
    }
  }
  return room && ends >= 2;
}

// The level build's tries, on a settings component as the build leaves it: seed
// s0 with the full room count, then s0 + 1 to s0 + 4 with one room fewer every
// four tries. The try that gave a usable map, counted from 1; 0 when none of
// the 28 did; -1 when the generator raised an error (the build then stops).
int32_t SucceedingTry(coDungeonGenerator& settings, const WorldDefinitions::Level& level,
                      int32_t seed) {
  csRandom& random = csRandom::Instance();
  random.Initialize(seed);
  WorldDefinitions::ApplySettings(level, settings);
  for (int32_t i = 0; i < 28; ++i) {
    settings.m_deadEnds = coDungeonGenerator::enDeadEnds::Allow;
    try {
      settings.CreateDungeon();
    } catch (const std::exception&) {
      return -1;
    }
    if (BuilderCanUse(*settings.Dungeon())) return i + 1;
    const int32_t s = random.mSeed;
    if (i == 0 || i % 4 != 0) {
      random.Initialize(s + 1);
    } else {
      random.Initialize(s - 3);
      settings.set_RoomCount(settings.m_roomCount - 1);
    }
  }
  return 0;
}

TEST_F(WorldContentTest, ShippedFilesReadCleanlyAndFollowTheAuthoringRules) {
  const std::vector<WorldDefinitions::File> files = ShippedFiles();
  ASSERT_EQ(files.size(), static_cast<size_t>(Constants::MAX_WORLDS + 1));
  const std::optional<WorldDefinitions::ContentNames> names =
      WorldDefinitions::ReadContentNames(ContentNotes());
  ASSERT_TRUE(names.has_value()) << "docs/content.md has no worlds section";
  std::vector<std::string> problems;
  for (const auto& problem : WorldDefinitions::Check(files, &*names, true)) {
    problems.push_back(problem.ToString());
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(files.back().world.id, Constants::SURVIVAL_MODE_WORLD_INDEX);
}

TEST_F(WorldContentTest, CampaignOpensWorldsAfterAFairShareOfTheStarsBeforeThem) {
  const std::vector<WorldDefinitions::File> files = ShippedFiles();
  ASSERT_EQ(files.size(), static_cast<size_t>(Constants::MAX_WORLDS + 1));
  EXPECT_EQ(files[0].world.starsNeeded, 0);
  for (size_t w = 1; w < static_cast<size_t>(Constants::MAX_WORLDS); ++w) {
    const int32_t before = files[w - 1].world.starsNeeded;
    const int32_t needed = files[w].world.starsNeeded;
    // At least half and at most three quarters of the previous world's stars.
    EXPECT_GE(needed - before, Constants::MAX_LEVELS * 3 / 2) << files[w].name;
    EXPECT_LE(needed - before, Constants::MAX_LEVELS * 3 * 3 / 4) << files[w].name;
  }
}

TEST_F(WorldContentTest, OnlyTheTutorialLevelsHaveFixedSeeds) {
  const std::vector<WorldDefinitions::File> files = ShippedFiles();
  ASSERT_FALSE(files.empty());
  for (size_t w = 0; w < files.size(); ++w) {
    const auto& levels = files[w].world.dungeons;
    for (size_t l = 0; l < levels.size(); ++l) {
      const bool tutorial = w == 0 && l < 2;
      EXPECT_EQ(levels[l].fixedSeed != DungeonManager::kRandomSeed, tutorial)
          << files[w].name << " level " << l + 1;
    }
  }
}

TEST_F(WorldContentTest, EveryLevelMapGeneratesWithinTheBuildTries) {
  const std::vector<WorldDefinitions::File> files = ShippedFiles();
  ASSERT_FALSE(files.empty());
  coDungeonGenerator& settings =
      *engine::GameObject::Create("Dungeon")->AddComponent<coDungeonGenerator>();
  // Levels with the same settings give the same maps from the same seeds, so
  // each set of settings is tried once.
  std::set<std::tuple<int32_t, int32_t, int32_t>> tried;
  for (const WorldDefinitions::File& file : files) {
    ASSERT_TRUE(file.read) << file.name;
    for (size_t l = 0; l < file.world.dungeons.size(); ++l) {
      const WorldDefinitions::Level& level = file.world.dungeons[l];
      if (level.fixedSeed != DungeonManager::kRandomSeed) {
        // The same map for everyone: it must not need a retry.
        EXPECT_EQ(SucceedingTry(settings, level, level.fixedSeed), 1)
            << file.name << " level " << l + 1;
        continue;
      }
      if (!tried
               .emplace(static_cast<int32_t>(level.size), static_cast<int32_t>(level.twists),
                        level.rooms)
               .second) {
        continue;
      }
      // A seed from the clock is twice the whole seconds since start-up: the
      // first ten minutes of a run.
      for (int32_t seed = 0; seed <= 2 * 600; seed += 2) {
        ASSERT_GT(SucceedingTry(settings, level, seed), 0)
            << file.name << " level " << l + 1 << " seed " << seed;
      }
    }
  }
}

}  // namespace
