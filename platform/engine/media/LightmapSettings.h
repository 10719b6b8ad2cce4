#pragma once

#include <memory>
#include <vector>

#include "platform/engine/media/Texture.h"

namespace engine {

// One baked lightmap: its light and its direction textures.
struct LightmapData {
  std::shared_ptr<Texture> lightmapColor;
  std::shared_ptr<Texture> lightmapDir;
};

// The scene's list of lightmaps, which renderers index by their lightmap index.
// Kept per runtime; empty at start.
class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps();
  static void set_lightmaps(std::vector<LightmapData> lightmaps);
};

}  // namespace engine
