#include "app/Commands.h"

#include "app/MapCommand.h"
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
  return "?";
}

// What the player's saved state holds, for when a save looks wrong. It only
// looks: a store that cannot be read is reported and left exactly as it is.
int ListPrefs(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "dungeon prefs: takes no arguments\n");
    return 2;
  }
  const std::string& folder = engine::Application::persistentDataPath();
  std::vector<engine::PlayerPrefs::Entry> entries;
  std::string error;
  if (!engine::PlayerPrefs::ReadSaved(folder, entries, error)) {
    std::fprintf(stderr, "dungeon prefs: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s (%zu keys)\n", folder.c_str(), entries.size());
  for (const auto& entry : entries) {
    std::printf("%-32s %-6s %s\n", entry.key.c_str(), TypeName(entry.type), entry.value.c_str());
  }
  return 0;
}

}  // namespace

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"map", "generate a dungeon map and print it (--help for its options)", RunMapCommand},
      {"prefs", "list the player's saved keys and values", ListPrefs},
      {"worlds", "list the worlds and their levels; --check FILE... validates world files",
       RunWorldsCommand},
  };
  return commands;
}

// Until the game scene exists, the main job shows the map of seed 1.
int RunMainJob() {
  return ShowDefaultMap();
}

std::string Version() {
  return engine::Application::version();
}

}  // namespace app
