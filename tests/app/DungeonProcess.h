#pragma once

#include <string>
#include <vector>

namespace apptest {

// What a run of the executable left behind.
struct Outcome {
  int status = -1;  // the exit status; 128 + the signal when one ended it
  std::string out;
  std::string err;
};

// Runs the built `dungeon` with `args` as a player would, with a player data
// folder of its own (through XDG_DATA_HOME), and waits for it to end.
Outcome RunDungeon(const std::vector<std::string>& args);

}  // namespace apptest
