#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Every JSON file the game reads (content, settings, project, text tables)
// goes through here, so that each outside document meets the same limits: a
// fault of any kind is one error with its place, never an exception of the
// library's own, and nesting is bounded so that the readers that walk a
// document may recurse.
class JsonText {
 public:
  // Lists and objects inside one another; the game's files use a handful.
  static constexpr size_t kMaxDepth = 256;

  class Error : public std::runtime_error {
   public:
    Error(std::string reason, size_t line, size_t column);
    // "not valid JSON", or "not readable: " and why.
    const std::string& reason() const { return reason_; }
    size_t line() const { return line_; }
    size_t column() const { return column_; }

   private:
    std::string reason_;
    size_t line_;
    size_t column_;
  };

  // The document; an Error ("<reason> at line L, column C") when `text` is not
  // one JSON value, holds a number beyond the range of a double, or nests
  // deeper than kMaxDepth. The error quotes nothing of the text, which may hold
  // secrets.
  static nlohmann::json Parse(std::string_view text);
};

}  // namespace engine
