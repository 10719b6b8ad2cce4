#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

struct Command {
  std::string name;
  std::string summary;
  std::function<int(const std::vector<std::string>&)> run;
};

// Every command of the executable, in the order `--help` lists them.
const std::vector<Command>& Commands();

// What `dungeon` does with no command.
int RunMainJob();

std::string Version();

}  // namespace app
