/*
 * Splits label text into coloured runs in a single pass, keeping a stack of open colours so that
 * nested codes return to the enclosing one. Stripping reuses the same parse, so both agree on what
 * is a code and what is plain text.
 */
#include "platform/widgets/LabelMarkup.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// For "[ff8000]" the channels are 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1. On
// failure length is left untouched.
std::optional<engine::Color> LabelMarkup::ParseColor(std::string_view text, size_t& length) {
  if (text.size() < 8 || text[0] != '[' || text[7] != ']') return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  length = 8;
  return engine::Color(channels[0], channels[1], channels[2], 1.0f);
}

std::vector<LabelMarkup::Run> LabelMarkup::Parse(std::string_view text) {
  std::vector<Run> runs;
  std::vector<engine::Color> stack;
  Run current;
  auto flush = [&] {
    if (!current.text.empty()) runs.push_back(current);
    current.text.clear();
    current.color = stack.empty() ? std::nullopt : std::optional<engine::Color>(stack.back());
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[') {
      // Flushing before the pop gives the finished run its own colour. A surplus "[-]" is
      // swallowed and leaves the label's colour in force.
      if (text.substr(i, 3) == "[-]") {
        flush();
        if (!stack.empty()) stack.pop_back();
        current.color = stack.empty() ? std::nullopt : std::optional<engine::Color>(stack.back());
        i += 3;
        continue;
      }
      size_t length = 0;
      if (auto color = ParseColor(text.substr(i), length)) {
        flush();
        stack.push_back(*color);
        current.color = *color;
        i += length;
        continue;
      }
    }
    // A bracket that opens no code lands here as an ordinary character. "a[ff0000]b[-]c" gives "a"
    // uncoloured, "b" red and "c" uncoloured.
    current.text.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string LabelMarkup::Strip(std::string_view text) {
  std::string out;
  for (const Run& run : Parse(text)) out += run.text;
  return out;
}
