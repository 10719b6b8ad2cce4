#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Format.h"

namespace Brumel::Internal {

template <typename T>
concept HasElementText = std::is_enum_v<T> || std::is_constructible_v<base::FormatArg, const T&>;

// The text an element of a collection shows in the library's debug texts: numbers
// in the runtime's shortest form, "True"/"False", texts as they are, and the
// ToString() of anything that has one. An enumeration without a name table shows
// its number.
template <HasElementText T>
std::string ElementText(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return base::ToString(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return base::FormatArg(value).Text({});
  }
}

// Drops every comma at the end of the text.
inline void TrimTrailingCommas(std::string& text) {
  const size_t last = text.find_last_not_of(',');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

// The element list between the outer braces, closed as a collection's full text.
inline std::string CloseFullText(std::string elements, bool lineBreakedElement) {
  TrimTrailingCommas(elements);
  return "{" + elements + (lineBreakedElement ? "\n" : " ") + "}";
}

// "[index]text," for each element of a sequence, with the separator before it.
template <typename Range>
std::string IndexedFullText(const Range& items, bool lineBreakedElement) {
  const std::string_view separator = lineBreakedElement ? "\n   [" : " [";
  std::string text;
  size_t index = 0;
  for (const auto& item : items) {
    text += separator;
    text += std::to_string(index++);
    text += ']';
    text += ElementText(item);
    text += ',';
  }
  return CloseFullText(std::move(text), lineBreakedElement);
}

}  // namespace Brumel::Internal
