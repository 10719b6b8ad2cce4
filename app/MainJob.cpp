#include "app/MainJob.h"

#include "app/MapCommand.h"

namespace app {

// Until the game scene exists, the main job shows the map of seed 1.
int RunMainJob() {
  return ShowDefaultMap();
}

}  // namespace app
