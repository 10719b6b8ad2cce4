#pragma once

#include <string>
#include <vector>

// `dungeon worlds`: the installed worlds and their levels as a table.
// `dungeon worlds --check FILE...`: checks world files against the authoring
// rules, printing each problem as "file:line: text"; 1 when there is one.
int RunWorldsCommand(const std::vector<std::string>& args);
