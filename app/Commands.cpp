#include "app/Commands.h"

#include <cstdio>

#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace app {

namespace {

// One second of frames at the target rate, on the virtual clock: the same run
// every time.
int BootEmptyRuntime() {
  engine::Runtime runtime;
  const int frames = 60;
  for (int i = 0; i < frames; ++i) runtime.Step(1.0 / frames);
  std::printf("dungeon %s: runtime booted, %d frames in %.2f s\n", Version().c_str(),
              engine::Time::frameCount(), static_cast<double>(engine::Time::time()));
  return 0;
}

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
int ListPrefs(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "dungeon prefs: takes no arguments\n");
    return 2;
  }
  const std::vector<engine::PlayerPrefs::Entry> entries = engine::PlayerPrefs::Entries();
  std::printf("%s (%zu keys)\n", engine::Application::persistentDataPath().c_str(), entries.size());
  for (const auto& entry : entries) {
    std::printf("%-32s %-6s %s\n", entry.key.c_str(), TypeName(entry.type), entry.value.c_str());
  }
  engine::PlayerPrefs::Close();
  return 0;
}

}  // namespace

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"prefs", "list the player's saved keys and values", ListPrefs},
  };
  return commands;
}

int RunMainJob() {
  return BootEmptyRuntime();
}

std::string Version() {
  return engine::Application::version();
}

}  // namespace app
