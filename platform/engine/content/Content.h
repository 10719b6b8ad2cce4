#pragma once

namespace engine {

// The game's content as the executable and tests start it.
class Content {
 public:
  // Registers every scene of the build order in project.json with the current
  // runtime, each built from its file "scenes/<name>.json" when loaded, and sets
  // that build order. A name that is no plain file name is refused with an error.
  static void RegisterProjectScenes();
};

}  // namespace engine
