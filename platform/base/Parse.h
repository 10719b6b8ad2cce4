#pragma once

#include <cstdint>
#include <string_view>

namespace base {

// What an integer text may hold besides its digits.
enum class NumberStyles {
  // White space around, a leading "+" or "-", decimal digits.
  Integer = 0,
  // White space around and hexadecimal digits of either case, no sign and no
  // "0x": the digits are the bits of the value, so "FFFFFFFF" is -1 as int32_t.
  HexNumber = 1,
};

// Integer readers. White space is blank, tab, line feed, vertical tab, form
// feed and carriage return. Parse throws FormatError for a text that is not a
// number of the style (empty, other characters) and OverflowError for a
// well-formed number that does not fit; TryParse returns false for both and
// leaves `result` untouched.
bool TryParseInt32(std::string_view text, int32_t& result,
                   NumberStyles styles = NumberStyles::Integer);
int32_t ParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
bool TryParseInt64(std::string_view text, int64_t& result,
                   NumberStyles styles = NumberStyles::Integer);
int64_t ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);

// Floating-point readers with the invariant culture: white space around, a
// leading sign, digits with "," between groups of the whole part (after its
// first digit), a "." and the fraction, an exponent "e" or "E" with an
// optional sign; or "Infinity" / "NaN" in any case with an optional sign.
// The result is the correctly rounded nearest value of the type; a value
// beyond the type's range reads as an infinity of its sign, and one too small
// for it as zero. Parse throws FormatError for anything else.
bool TryParseFloat(std::string_view text, float& result);
float ParseFloat(std::string_view text);
bool TryParseDouble(std::string_view text, double& result);
double ParseDouble(std::string_view text);

}  // namespace base
