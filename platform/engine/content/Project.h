#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's own settings from "project.json" in the data folder: the tags
// objects may carry, the names of the 32 layers, which layers never meet, and
// the scenes of the build in their order.
// Read once on first use; a missing or bad file is logged and leaves the
// built-in defaults.
class Project {
 public:
  static constexpr int kLayerCount = 32;

  static void Load();
  static const std::vector<std::string>& tags();
  static const std::array<std::string, kLayerCount>& layerNames();
  // Bit j of entry i is set when layers i and j collide (symmetric).
  static const std::array<uint32_t, kLayerCount>& collisionMatrix();
  // Scene names in build order; each is the file "scenes/<name>.json".
  static const std::vector<std::string>& scenes();
};

}  // namespace engine
