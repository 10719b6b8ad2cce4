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

// What the player's saved state holds, for when a save looks wrong.
int ListPrefs() {
  const std::vector<engine::PlayerPrefs::Entry> entries = engine::PlayerPrefs::Entries();
  std::printf("%s (%zu keys)\n", engine::Application::persistentDataPath().c_str(), entries.size());
  for (const auto& entry : entries) {
    std::printf("%-32s %-6s %s\n", entry.key.c_str(), TypeName(entry.type), entry.value.c_str());
  }
  engine::PlayerPrefs::Close();
  return 0;
}

const CommandLine::Registration kRegistration{
    "prefs", "list the player's saved keys and values",
    [](CLI::App&) -> CommandLine::Runner { return ListPrefs; }};

}  // namespace

}  // namespace app
