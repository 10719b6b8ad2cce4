/*
 * Holds a fixed table of commands, each a name, a summary and a function from argument strings to
 * an exit status. The listing of saved preferences is carried out here; the other entries point to
 * functions declared elsewhere, and the main job is the run command called with an empty argument
 * list.
 */
#include "app/Commands.h"

#include "app/MapCommand.h"
#include "app/RunCommand.h"
#include "app/WorldsCommand.h"

#include <cstdio>

#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace app {

namespace {

const char* TypeName(engine::PlayerPrefs::Type type) {
  switch (type) {
    case engine::PlayerPrefs::Type::Int:
      return "int";
    case engine::PlayerPrefs::Type::Float:
      return "float";
    case engine::PlayerPrefs::Type::String:
      return "string";
  }
  // Reached only by a value that is none of the three named types.
  return "?";
}

// What the player's saved state holds, for when a save looks wrong.
int ListPrefs(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "dungeon prefs: takes no arguments\n");
    return 2;
  }
  const std::vector<engine::PlayerPrefs::Entry> entries = engine::PlayerPrefs::Entries();
  std::printf("%s (%zu keys)\n", engine::Application::persistentDataPath().c_str(), entries.size());
  for (const auto& entry : entries) {
    // Keys are padded to 32 characters and types to 6. A longer key is not cut; it pushes the rest
    // of its line to the right.
    std::printf("%-32s %-6s %s\n", entry.key.c_str(), TypeName(entry.type), entry.value.c_str());
  }
  engine::PlayerPrefs::Close();
  return 0;
}

}  // namespace

const std::vector<Command>& Commands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Command> commands = {
      {"map", "generate a dungeon map and print it (--help for its options)", RunMapCommand},
      {"prefs", "list the player's saved keys and values", ListPrefs},
      {"run", "run the game from boot for a number of frames (--help for its options)",
       RunRunCommand},
      {"worlds", "list the worlds and their levels; --check FILE... validates world files",
       RunWorldsCommand},
  };
  return commands;
}

// The main job runs the game from boot for the default number of frames.
int RunMainJob() {
  return RunRunCommand({});
}

std::string Version() {
  return engine::Application::version();
}

}  // namespace app
