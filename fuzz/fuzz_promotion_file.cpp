// A fetched promotion file, read from the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/services/shop/PromoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)PromoFile::Read(text);
  (void)PromoFile::ValidId(text);
  return 0;
}
