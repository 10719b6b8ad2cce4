// World definition files: decoding, well-formedness, the reader and the check.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/dungeon/worlds/WorldDefinitions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A view, not a copy: it is valid only while the fuzzer's buffer is, which covers this call.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const WorldDefinitions::File file = WorldDefinitions::Read("fuzz.xml", bytes, {true, true});
  WorldDefinitions::ContentNames names;
  // One known enemy and one known lightmap, so an input can name content that exists as well as
  // content that does not.
  names.enemies = {"skeleton"};
  names.lightmaps = {"lightmap_crypt"};
  (void)WorldDefinitions::Check({file}, &names, false);
  return 0;
}
