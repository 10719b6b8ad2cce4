#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

// The inline colour markup of label texts: "[rrggbb]" (six hexadecimal digits)
// colours the text after it, "[-]" goes back to the colour before. Anything else
// in brackets, such as "[2]", is plain text.
class LabelMarkup {
 public:
  struct Run {
    std::string text;
    // None: the label's own colour.
    std::optional<engine::Color> color;
  };

  // The text split where its colour changes; empty runs are left out.
  static std::vector<Run> Parse(std::string_view text);
  // The text without its colour codes.
  static std::string Strip(std::string_view text);
  // The colour of a "[rrggbb]" code at the start of `text`, with the code's length.
  static std::optional<engine::Color> ParseColor(std::string_view text, size_t& length);
};
