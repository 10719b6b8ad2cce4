#pragma once

namespace app {

// What `dungeon` does with no command; returns the exit status.
int RunMainJob();

}  // namespace app
