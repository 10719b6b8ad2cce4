/*
 * Keeps the lightmap list in a service of the current runtime, so both calls need one; setting
 * replaces the whole list.
 */
#include "platform/engine/media/LightmapSettings.h"

#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

struct Lightmaps {
  std::vector<LightmapData> list;
};

}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
  return Runtime::Current().Service<Lightmaps>().list;
}

void LightmapSettings::set_lightmaps(std::vector<LightmapData> lightmaps) {
  Runtime::Current().Service<Lightmaps>().list = std::move(lightmaps);
}

}  // namespace engine
