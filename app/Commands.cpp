#include "app/Commands.h"

#include <cstdio>

#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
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

}  // namespace

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {};
  return commands;
}

int RunMainJob() { return BootEmptyRuntime(); }

std::string Version() { return engine::Application::version(); }

}  // namespace app
