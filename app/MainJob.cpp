#include "app/MainJob.h"

#include <cstdio>

#include "app/RunCommand.h"

namespace app {

// The main job runs the game from boot for the default number of frames.
int RunMainJob() {
  return RunGame(RunOptions{}, stdout);
}

}  // namespace app
