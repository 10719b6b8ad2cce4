#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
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
int ListPrefs() {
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

const CommandLine::Registration kRegistration{
    "prefs", "list the player's saved keys and values",
    [](CLI::App&) -> CommandLine::Runner { return ListPrefs; }};

}  // namespace

}  // namespace app
