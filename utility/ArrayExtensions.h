/*
 * Gives spans, std::array objects and built-in arrays the same indexed debug text, since all the
 * overloads hand over to Internal::IndexedFullText. An empty array gives "{ }".
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "utility/ElementText.h"

namespace Brumel {

class ArrayExtensions final {
 public:
  ArrayExtensions() = delete;

  // "{ [0]x, [1]y }"; with `lineBreakedElement` each item on a line of its own.
  template <Internal::HasElementText T>
  static std::string ToStringFull(std::span<const T> array, bool lineBreakedElement) {
    return Internal::IndexedFullText(array, lineBreakedElement);
  }
  // Template deduction does not apply the conversion to std::span, so an array passed directly
  // needs an overload that matches its own type.
  template <Internal::HasElementText T, size_t N>
  static std::string ToStringFull(const std::array<T, N>& array, bool lineBreakedElement) {
    return Internal::IndexedFullText(array, lineBreakedElement);
  }
  template <Internal::HasElementText T, size_t N>
  static std::string ToStringFull(const T (&array)[N], bool lineBreakedElement) {
    return Internal::IndexedFullText(array, lineBreakedElement);
  }
};

}  // namespace Brumel
