#pragma once

#include <string>
#include <vector>

#include "utility/ElementText.h"

namespace Brumel {

class ListExtensions final {
 public:
  ListExtensions() = delete;

  // "{ [0]x, [1]y }"; with `lineBreakedElement` each item on a line of its own.
  template <Internal::HasElementText T>
  static std::string ToStringFull(const std::vector<T>& list, bool lineBreakedElement) {
    return Internal::IndexedFullText(list, lineBreakedElement);
  }
};

}  // namespace Brumel
