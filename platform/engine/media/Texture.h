#pragma once

#include <cstdint>
#include <string>

namespace engine {

// An image asset: its name and size in pixels; no pixels are kept.
struct Texture {
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
};

}  // namespace engine
