#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/PromoProduct.h"

// A fetched promotion file: "id|qt|id|qt...", read as outside input. An entry is
// "gold" or "gem" (1 up to the largest pack) or an id of the consumables' icon
// table (1 to 99); one bad entry rejects the whole file.
class PromoFile {
 public:
  static constexpr size_t kMaxBytes = 4 * 1024;

  struct Result {
    bool ok = false;
    // The entries read, all of them once the file has its form (even when one
    // is bad); none when it has not.
    std::vector<PromoProduct> products;
    // Where the file went wrong: the part's index and why.
    size_t position = 0;
    std::string reason;
  };

  static Result Read(std::string_view text);
  // Whether one entry may be paid.
  static bool Valid(const PromoProduct& product, std::string* why = nullptr);
  // Promotion ids enter the address: lower-case letters, digits and "_", 1 to 32.
  static bool ValidId(std::string_view id);
};
