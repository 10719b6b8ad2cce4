#include "app/MainJob.h"

#include <cstdio>

#include "app/RunCommand.h"

namespace app {

// The game from its boot scene, for the default number of frames.
int RunMainJob() {
  return RunGame(RunOptions{}, stdout);
}

}  // namespace app
