/*
 * Translates between project layer names and numbers by a linear search of the project's name
 * table, where the first match wins.
 */
#include "platform/engine/physics/LayerMask.h"

#include "platform/engine/content/Project.h"

namespace engine {

int32_t LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Project::layerNames();
  for (int32_t i = 0; i < Project::kLayerCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= Project::kLayerCount) return {};
  return Project::layerNames()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int32_t layer = NameToLayer(name);
    // Unknown names give -1, which must not reach the shift. Layers 3 and 5 give 8 | 32 = 40.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace engine
