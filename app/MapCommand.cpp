#include "app/MapCommand.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/LevelText.h"
#include "game/dungeon/level/MapText.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "platform/base/Enum.h"
#include "platform/base/Parse.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"

namespace app {

namespace {

// Sides above this make grids too large to hold or print (a side of 1000 is a
// million cells and a four-million-character grid), so they are refused as
// arguments rather than left to exhaust memory.
constexpr int32_t kMaxSide = 1000;

constexpr const char* kUsage =
    "usage: dungeon map [--world W --level L] [--size N] [--rooms N] [--room-min N]\n"
    "                   [--room-max N] [--corridors N] [--twists N] [--dead-ends N]\n"
    "                   [--seed N] [--json]\n"
    "       dungeon map --world W --level L --built [--seed N]\n";

int ArgumentError(const std::string& message) {
  std::fprintf(stderr, "dungeon map: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// A setting takes its value's text and writes it into the component; false
// when the text is not a value of that setting.
using Setting = std::function<bool(std::string_view, coDungeonGenerator&)>;

template <typename E>
Setting EnumSetting(E coDungeonGenerator::*field, int32_t min, int32_t max) {
  return [field, min, max](std::string_view text, coDungeonGenerator& generator) {
    E value{};
    if (!base::TryParseEnum(text, EnumMembers(value), value)) return false;
    const auto number = static_cast<int32_t>(value);
    if (number < min || number > max) return false;
    generator.*field = value;
    return true;
  };
}

Setting IntSetting(void (coDungeonGenerator::*setter)(int32_t)) {
  return [setter](std::string_view text, coDungeonGenerator& generator) {
    int32_t value = 0;
    if (!base::TryParseInt32(text, value)) return false;
    (generator.*setter)(value);
    return true;
  };
}

struct Option {
  std::string_view name;
  std::string_view takes;  // what the value must be, for the error text
  Setting apply;
};

const std::vector<Option>& Options() {
  using G = coDungeonGenerator;
  constexpr int32_t kMin = INT32_MIN;
  constexpr int32_t kMax = INT32_MAX;
  static const std::vector<Option> options = {
      {"--size", "cells per side up to 1000, or Tiny, Small, Medium, Large, Huge",
       EnumSetting(&G::m_dungeonSize, kMin, kMaxSide)},
      {"--rooms", "a whole number (kept to 1 to 25)", IntSetting(&G::set_RoomCount)},
      {"--room-min", "cells per side up to 1000, or Small, Large",
       EnumSetting(&G::m_roomSizeMIN, kMin, kMaxSide)},
      {"--room-max", "cells per side up to 1000, or Small, Large",
       EnumSetting(&G::m_roomSizeMAX, kMin, kMaxSide)},
      {"--corridors", "a percentage, or Maze, Dungeon", EnumSetting(&G::m_corridors, kMin, kMax)},
      {"--twists", "a percentage, or Straight, Minor, Major",
       EnumSetting(&G::m_twists, kMin, kMax)},
      {"--dead-ends", "a percentage, or Allow, Major, Remove",
       EnumSetting(&G::m_deadEnds, kMin, kMax)},
      {"--seed", "a whole number (below 1: the random source is not seeded)",
       IntSetting(&G::set_Seed)},
  };
  return options;
}

// One generator settings component on a "Dungeon" of its own runtime.
int GenerateAndPrint(const std::function<int(coDungeonGenerator&, bool&)>& configure) {
  engine::Runtime runtime;
  auto* generator = engine::GameObject::Create("Dungeon")->AddComponent<coDungeonGenerator>();
  bool json = false;
  if (const int status = configure(*generator, json); status != 0) return status;
  return MapText::Print(*generator, json, std::cout, std::cerr);
}

}  // namespace

namespace {

// Takes "--world W --level L" out of `args` (both numbered from 1, as `dungeon
// worlds` lists them); 0 when neither is given, -1 after an argument error.
int TakeLevelChoice(std::vector<std::string>& args, int32_t& world, int32_t& level) {
  world = 0;
  level = 0;
  for (size_t i = 0; i < args.size();) {
    int32_t* target = args[i] == "--world" ? &world : args[i] == "--level" ? &level : nullptr;
    if (target == nullptr) {
      ++i;
      continue;
    }
    if (i + 1 >= args.size() || !base::TryParseInt32(args[i + 1], *target) || *target < 1) {
      ArgumentError(args[i] + " takes a number from 1");
      return -1;
    }
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
  }
  if ((world == 0) != (level == 0)) {
    ArgumentError("--world and --level go together");
    return -1;
  }
  return world == 0 ? 0 : 1;
}

bool HasSeed(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--seed") != args.end();
}

// Sets the generator as the level's build would, before the other options.
int ApplyLevel(int32_t world, int32_t level, bool seedGiven, coDungeonGenerator& generator) {
  std::vector<WorldDefinitions::Problem> errors;
  const std::vector<WorldDefinitions::World> worlds = WorldDefinitions::ReadWorlds(
      WorldDefinitions::InstalledFiles(), WorldDefinitions::Options{}, errors);
  for (const auto& problem : errors) std::cerr << problem.ToString() << "\n";
  const WorldDefinitions::Level* found = WorldDefinitions::FindLevel(worlds, world - 1, level - 1);
  if (found == nullptr) {
    return ArgumentError("there is no level " + std::to_string(level) + " in world " +
                         std::to_string(world));
  }
  if (found->fixedSeed == DungeonManager::kRandomSeed && !seedGiven) {
    return ArgumentError("world " + std::to_string(world) + " level " + std::to_string(level) +
                         " has no fixed seed: give one with --seed");
  }
  WorldDefinitions::ApplySettings(*found, generator);
  if (found->fixedSeed != DungeonManager::kRandomSeed) generator.set_Seed(found->fixedSeed);
  return 0;
}

// Builds the level as a campaign start would and prints it from above; only
// the seed may be changed.
int PrintBuilt(bool levelGiven, int32_t world, int32_t level,
               const std::vector<std::string>& args) {
  if (!levelGiven) return ArgumentError("--built needs --world and --level");
  int32_t seed = 0;
  bool seedGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--built") continue;
    if (args[i] != "--seed")
      return ArgumentError("--built takes only --seed, not '" + args[i] + "'");
    if (i + 1 >= args.size() || !base::TryParseInt32(args[i + 1], seed)) {
      return ArgumentError("--seed takes a whole number");
    }
    seedGiven = true;
    ++i;
  }
  engine::Runtime runtime;
  return LevelText::Print(world - 1, level - 1, seedGiven ? &seed : nullptr, std::cout, std::cerr);
}

}  // namespace

int RunMapCommand(const std::vector<std::string>& arguments) {
  for (const std::string& arg : arguments) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  std::vector<std::string> args = arguments;
  int32_t world = 0;
  int32_t level = 0;
  const int choice = TakeLevelChoice(args, world, level);
  if (choice < 0) return 2;
  if (std::find(args.begin(), args.end(), "--built") != args.end()) {
    return PrintBuilt(choice > 0, world, level, args);
  }
  return GenerateAndPrint([&](coDungeonGenerator& generator, bool& json) {
    if (choice > 0) {
      if (const int status = ApplyLevel(world, level, HasSeed(args), generator); status != 0) {
        return status;
      }
    }
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg == "--json") {
        json = true;
        continue;
      }
      const Option* option = nullptr;
      for (const Option& candidate : Options()) {
        if (candidate.name == arg) option = &candidate;
      }
      if (option == nullptr) return ArgumentError("unknown argument '" + arg + "'");
      if (i + 1 >= args.size()) {
        return ArgumentError(std::string(option->name) +
                             " needs a value: " + std::string(option->takes));
      }
      const std::string& value = args[++i];
      if (!option->apply(value, generator)) {
        return ArgumentError(std::string(option->name) + " takes " + std::string(option->takes) +
                             ", not '" + value + "'");
      }
    }
    return 0;
  });
}

int ShowDefaultMap() {
  return GenerateAndPrint([](coDungeonGenerator& generator, bool&) {
    generator.set_Seed(1);
    return 0;
  });
}

}  // namespace app
