/*
 * Declares a command's options and carries it out in one of two ways. Parsing fills a MapChoice
 * shared by the option callbacks and the runner. Normally RunMap puts a level's settings and then
 * the given options on a generator component and has MapText print the result; with --built the
 * level is built from its templates and LevelText prints it. Fields left empty mark options that
 * were not given, so that the level's values or the generator's defaults stand.
 */
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelChoice.h"
#include "app/OptionValues.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/LevelText.h"
#include "game/dungeon/level/MapText.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "platform/base/Enum.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"

namespace app {

namespace {

using G = coDungeonGenerator;

// Sides above this make grids too large to hold or print (a side of 1000 is a
// million cells and a four-million-character grid), so they are refused as
// arguments rather than left to exhaust memory.
constexpr int32_t kMaxSide = 1000;

// What the arguments chose; a setting that was not given stays empty.
struct MapChoice {
  // World and level are counted from 1, as typed. Each option needs the other, so when one is set
  // both are.
  std::optional<int32_t> world;
  std::optional<int32_t> level;
  std::optional<int32_t> size;
  std::optional<int32_t> rooms;
  std::optional<int32_t> roomMin;
  std::optional<int32_t> roomMax;
  std::optional<int32_t> corridors;
  std::optional<int32_t> twists;
  std::optional<int32_t> deadEnds;
  // Replaces the level's fixed seed if it has one, and is required with a level that has none.
  std::optional<int32_t> seed;
  bool json = false;
  // When set, the parser has already refused the settings and --json, so just world, level and
  // seed matter.
  bool built = false;
};

// Stores through a callback, so `target` stays empty unless the option is given. The callback
// holds a reference to `target`, which must therefore outlive parsing. The range rewrites the text
// to plain decimal before it is converted for the callback.
CLI::Option* AddNumber(CLI::App& command, const std::string& name, std::optional<int32_t>& target,
                       const std::string& value, const std::string& description,
                       const CLI::Validator& range) {
  return Within(command
                    .add_option_function<int32_t>(
                        name, [&target](const int32_t& given) { target = given; }, description)
                    ->type_name(value),
                range);
}

// One generator settings component on a "Dungeon" of its own runtime.
int GenerateAndPrint(const std::function<int(coDungeonGenerator&)>& configure, bool json) {
  // Declared first, so it is there before the object is created and lasts until the map has been
  // printed.
  engine::Runtime runtime;
  auto* generator = engine::GameObject::Create("Dungeon")->AddComponent<coDungeonGenerator>();
  // A non-zero status means the reason has already been written; nothing is generated or printed
  // then.
  if (const int status = configure(*generator); status != 0) return status;
  return MapText::Print(*generator, json, std::cout, std::cerr);
}

// Reads world and level without testing them, so callers must know that they are set: RunMap tests
// the world first, and --built cannot be given without it.
std::optional<WorldDefinitions::Level> ChosenLevel(const CLI::App& command, const MapChoice& choice,
                                                   bool reportFiles) {
  return app::ChosenLevel(command, *choice.world, *choice.level, choice.seed.has_value(),
                          reportFiles);
}

// Empty when the room sizes the generator ends up with can be drawn from,
// else why not.
std::string RoomSizeProblem(const MapChoice& choice, const coDungeonGenerator& generator) {
  // Read back from the generator rather than from the options, so that an option given alone is
  // compared with the value it will meet there. If the level sets a maximum of 8, `--room-min 12`
  // fails because 12 is above 8, though no maximum was typed. Equal sizes are accepted.
  const auto min = static_cast<int32_t>(generator.m_roomSizeMIN);
  const auto max = static_cast<int32_t>(generator.m_roomSizeMAX);
  if (min <= max) return {};
  if (choice.roomMin && choice.roomMax) {
    return "--room-min " + std::to_string(min) + " is larger than --room-max " +
           std::to_string(max);
  }
  if (choice.roomMin) {
    return "--room-min " + std::to_string(min) + " is larger than the default --room-max " +
           std::to_string(max);
  }
  return "--room-max " + std::to_string(max) + " is smaller than the default --room-min " +
         std::to_string(min);
}

// Builds the level as a campaign start would and prints it from above.
int PrintBuilt(const CLI::App& command, const MapChoice& choice) {
  // The build reads the world files itself and reports what is wrong in them.
  if (!ChosenLevel(command, choice, false)) return CommandLine::kUsageStatus;
  // Started only once the level is known to exist and to have a seed.
  engine::Runtime runtime;
  // Null means that no seed was given; the check above has then made sure that the level has a
  // fixed one. Otherwise it points into `choice`, which outlives the call.
  const int32_t* seed = choice.seed ? &*choice.seed : nullptr;
  // The printer counts from 0: world 2 level 1 is passed as 1 and 0.
  return LevelText::Print(*choice.world - 1, *choice.level - 1, seed, std::cout, std::cerr);
}

int RunMap(const CLI::App& command, const MapChoice& choice) {
  if (choice.built) return PrintBuilt(command, choice);
  return GenerateAndPrint(
      [&](coDungeonGenerator& generator) {
        // The level's settings first, as its build sets them; the options
        // given change them.
        if (choice.world) {
          // Problems in the world files are reported here, since this way of running has no level
          // build that would do it.
          const std::optional<WorldDefinitions::Level> level = ChosenLevel(command, choice, true);
          if (!level) return CommandLine::kUsageStatus;
          WorldDefinitions::ApplySettings(*level, generator);
          // Without a fixed seed the generator's is left alone; ChosenLevel lets such a level
          // through only with --seed, which is applied below.
          if (level->fixedSeed != DungeonManager::kRandomSeed) generator.set_Seed(level->fixedSeed);
        }
        // The option also takes numbers that are no member, so this cast, like those below, can
        // give a value the enumeration does not name.
        if (choice.size) generator.m_dungeonSize = static_cast<G::enDungeonSize>(*choice.size);
        if (choice.rooms) generator.set_RoomCount(*choice.rooms);
        if (choice.roomMin) generator.m_roomSizeMIN = static_cast<G::enRoomSize>(*choice.roomMin);
        if (choice.roomMax) generator.m_roomSizeMAX = static_cast<G::enRoomSize>(*choice.roomMax);
        if (choice.corridors)
          generator.m_corridors = static_cast<G::enCorridors>(*choice.corridors);
        if (choice.twists) generator.m_twists = static_cast<G::enTwists>(*choice.twists);
        if (choice.deadEnds) generator.m_deadEnds = static_cast<G::enDeadEnds>(*choice.deadEnds);
        // Comes after the level's settings so that a given seed wins over the level's fixed one.
        if (choice.seed) generator.set_Seed(*choice.seed);
        // Checked once both ends are final; testing after each option would refuse a pair that is
        // valid together.
        if (const std::string problem = RoomSizeProblem(choice, generator); !problem.empty()) {
          return CommandLine::UsageError(command, problem);
        }
        return 0;
      },
      choice.json);
}

CommandLine::Runner DeclareMap(CLI::App& command) {
  // The callbacks keep references to this object's fields. The runner's copy of the pointer keeps
  // it alive after this function returns.
  auto choice = std::make_shared<MapChoice>();
  MapChoice& c = *choice;
  CLI::Option* world = AddNumber(command, "--world", c.world, "W",
                                 "a world of the world files, numbered as `dungeon worlds` lists "
                                 "them; with --level, starts from that level's settings and seed",
                                 WholeNumber(1));
  CLI::Option* level =
      AddNumber(command, "--level", c.level, "L", "a level of that world", WholeNumber(1));
  // Needed in both directions: a world or a level alone is a usage error, which is why RunMap has
  // to test only the world.
  world->needs(level);
  level->needs(world);
  // Collected so that --built can exclude each of them below. The sizes have no lower bound here,
  // just the upper one that keeps the grid printable.
  std::vector<CLI::Option*> settings = {
      AddNumber(command, "--size", c.size, "N", "cells per side",
                MemberOrNumber<G::enDungeonSize>(kAnyLow, kMaxSide)),
      AddNumber(command, "--rooms", c.rooms, "N", "rooms to place, kept to 1 to 25", WholeNumber()),
      AddNumber(command, "--room-min", c.roomMin, "N", "smallest room side, in cells",
                MemberOrNumber<G::enRoomSize>(kAnyLow, kMaxSide)),
      AddNumber(command, "--room-max", c.roomMax, "N", "largest room side, in cells",
                MemberOrNumber<G::enRoomSize>(kAnyLow, kMaxSide)),
      AddNumber(command, "--corridors", c.corridors, "N", "sparseness in percent",
                MemberOrNumber<G::enCorridors>(0, 100)),
      AddNumber(command, "--twists", c.twists, "N", "chance of turning in percent",
                MemberOrNumber<G::enTwists>(0, 100)),
      AddNumber(command, "--dead-ends", c.deadEnds, "N", "dead-end reconnection in percent",
                MemberOrNumber<G::enDeadEnds>(0, 100)),
      command.add_flag("--json", c.json, "the map as JSON for other tools"),
  };
  // Left out of the list above because --built accepts a seed.
  AddNumber(command, "--seed", c.seed, "N",
            "seeds the map (below 1: the random source is not seeded)", WholeNumber());
  CLI::Option* built =
      command.add_flag("--built", c.built,
                       "builds the level from its piece templates and prints each piece with its "
                       "position and turn; takes only --world, --level and --seed");
  // The world in turn needs the level, so --built always comes with both.
  built->needs(world);
  for (CLI::Option* setting : settings) built->excludes(setting);
  // The command is captured by reference. It belongs to the root in CommandLine::Run, which calls
  // the runner while the root still exists.
  return [&command, choice] { return RunMap(command, *choice); };
}

// Constructing this object is what adds the command.
const CommandLine::Registration kRegistration{
    "map", "generate a dungeon map and print it (--help for its options)", DeclareMap};

}  // namespace

}  // namespace app
