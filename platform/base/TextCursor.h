#pragma once

#include <cstddef>
#include <string_view>

namespace base::detail {

// A read position in a text for the hand-written date and number readers.
// Every Eat/Read either consumes what it matched or leaves the position alone.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  std::size_t position() const { return position_; }
  void set_position(std::size_t position) { position_ = position; }
  std::string_view rest() const { return text_.substr(position_); }

  bool Eat(char c) {
    if (AtEnd() || text_[position_] != c) return false;
    ++position_;
    return true;
  }

  bool EatWord(std::string_view word, bool ignoreCase = false) {
    if (text_.size() - position_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char a = text_[position_ + i];
      char b = word[i];
      if (ignoreCase) {
        a = Lower(a);
        b = Lower(b);
      }
      if (a != b) return false;
    }
    position_ += word.size();
    return true;
  }

  // Blanks and tabs; returns how many were skipped.
  std::size_t SkipBlanks() {
    const std::size_t start = position_;
    while (!AtEnd() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    return position_ - start;
  }

  // Between minCount and maxCount decimal digits as a number; fails without
  // moving when fewer than minCount are there.
  bool ReadDigits(int minCount, int maxCount, int& value) {
    std::size_t i = position_;
    int count = 0;
    int result = 0;
    while (i < text_.size() && count < maxCount && IsDigit(text_[i])) {
      result = result * 10 + (text_[i] - '0');
      ++i;
      ++count;
    }
    if (count < minCount) return false;
    position_ = i;
    value = result;
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace base::detail
