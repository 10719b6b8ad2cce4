#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "utility/ElementText.h"

namespace Brumel {

// Operations on the library's dictionaries: std::unordered_map, std::map and
// base::OrderedMap alike (anything that iterates key-value pairs).
class DictionaryExtensions final {
 public:
  DictionaryExtensions() = delete;

  // Adds the entries of `merge` in its order. A key `dic` already holds ends the
  // merge with std::invalid_argument; what was added before it stays.
  template <typename Dictionary, typename Other>
  static void Merge(Dictionary& dic, const Other& merge) {
    for (const auto& [key, value] : merge) {
      if (!dic.try_emplace(key, value).second) {
        std::string message = "An item with the same key has already been added.";
        if constexpr (Internal::HasElementText<std::remove_cvref_t<decltype(key)>>) {
          message += " Key: " + Internal::ElementText(key);
        }
        throw std::invalid_argument(message);
      }
    }
  }

  // "{ {a, 1}, {b, 2} }" in the dictionary's own order; with `lineBreakedElement`
  // each entry on a line of its own.
  template <typename Dictionary>
  static std::string ToStringFull(const Dictionary& dic, bool lineBreakedElement) {
    const std::string_view separator = lineBreakedElement ? "\n   " : " ";
    std::string text;
    for (const auto& [key, value] : dic) {
      text += separator;
      text += '{';
      text += Internal::ElementText(key);
      text += ", ";
      text += Internal::ElementText(value);
      text += "},";
    }
    return Internal::CloseFullText(std::move(text), lineBreakedElement);
  }
};

}  // namespace Brumel
