#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "game/core/LinkGameComponents.h"
#include "platform/engine/core/Application.h"

namespace {

void PrintHelp() {
  std::printf(
      "usage: dungeon [command] [options]\n"
      "\n"
      "With no command, runs the game's main job.\n"
      "\n"
      "commands:\n");
  for (const app::Command& command : app::Commands()) {
    std::printf("  %-10s %s\n", command.name.c_str(), command.summary.c_str());
  }
  std::printf(
      "\n"
      "options:\n"
      "  --data-dir DIR  the player's data folder (default: $XDG_DATA_HOME/dungeon)\n"
      "  --help          this text\n"
      "  --version       the game's version\n");
}

}  // namespace

int main(int argc, char** argv) {
  LinkGameComponents();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Options that hold for every command.
  for (size_t i = 0; i < args.size();) {
    if (args[i] == "--data-dir") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "dungeon: --data-dir needs a folder\n");
        return 2;
      }
      engine::Application::set_persistentDataPath(args[i + 1]);
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    } else {
      ++i;
    }
  }
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    PrintHelp();
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::printf("dungeon %s\n", app::Version().c_str());
    return 0;
  }
  if (args.empty()) return app::RunMainJob();
  for (const app::Command& command : app::Commands()) {
    if (command.name == args[0]) {
      return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
  }
  std::fprintf(stderr, "dungeon: unknown command '%s' (see dungeon --help)\n", args[0].c_str());
  return 2;
}
