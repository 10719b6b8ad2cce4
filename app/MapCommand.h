#pragma once

#include <string>
#include <vector>

namespace app {

// `dungeon map [options]`: generates a map through the generator settings
// component and prints it. 0 on success, 1 when no map could be generated, 2 for
// bad arguments.
int RunMapCommand(const std::vector<std::string>& args);

// The map of seed 1 with the component's default settings, as text.
int ShowDefaultMap();

}  // namespace app
