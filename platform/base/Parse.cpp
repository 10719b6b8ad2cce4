/*
 * Turns text into 32-bit and 64-bit integers, floats and doubles. The public functions come as a
 * bool-returning and a throwing form over two shared readers, ReadInteger and ReadFloating, which
 * report an Outcome rather than throw. The first form reduces that Outcome to a bool; the second
 * hands a failed one to Throw, which picks the exception. Integers are range-checked here in
 * unsigned arithmetic, while for floating point the code checks the grammar and leaves the
 * rounding to std::from_chars.
 */
#include "platform/base/Parse.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/base/Errors.h"

namespace base {

namespace {

// Keeps malformed text apart from a number that does not fit, because Throw raises a different
// exception for each.
enum class Outcome { Ok, BadFormat, Overflow };

// Plain comparisons keep the answer independent of the C locale, which isspace would consult.
bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Only narrows the view, so nothing is copied; text made of white space alone comes back empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value as the `bits`-wide two's complement integer the text describes.
Outcome ReadInteger(std::string_view text, NumberStyles styles, int bits, int64_t& result) {
  text = Trim(text);
  if (text.empty()) return Outcome::BadFormat;
  // Overflow is only noted during the loops and reported after them, so a bad character further on
  // still decides: "99999999999x" is BadFormat, not Overflow.
  bool overflow = false;
  if (styles == NumberStyles::HexNumber) {
    uint64_t value = 0;
    int significant = 0;
    for (const char c : text) {
      const int digit = HexValue(c);
      if (digit < 0) return Outcome::BadFormat;
      // Leading zeros do not count towards the width: "00000000FF" reads as 255 in 32 bits, while
      // "100000000" has nine significant digits and overflows.
      if (significant > 0 || digit != 0) ++significant;
      if (significant > bits / 4) overflow = true;
      value = (value << 4) | static_cast<uint64_t>(digit);
    }
    if (overflow) return Outcome::Overflow;
    // Sign-extend from the top bit of the width.
    if (bits < 64 && (value >> (bits - 1)) != 0) value |= ~uint64_t{0} << bits;
    // With 32 bits, "FFFFFFFE" has been widened to 0xFFFFFFFFFFFFFFFE by now, which is -2 and
    // survives the caller's cast to int32_t.
    result = static_cast<int64_t>(value);
    return Outcome::Ok;
  }
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') ++i;
  if (i == text.size()) return Outcome::BadFormat;
  // The negative side reaches one further: for 32 bits the limit is 2147483648 after a "-" and
  // 2147483647 otherwise.
  const uint64_t limit = (uint64_t{1} << (bits - 1)) - (negative ? 0 : 1);
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return Outcome::BadFormat;
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    // This is magnitude * 10 + digit > limit, rearranged so that the test itself cannot wrap. With
    // limit 2147483647 and magnitude 214748364, digit 7 gives a quotient of 214748364 and passes,
    // while digit 8 gives 214748363 and overflows.
    if (!overflow && magnitude > (limit - digit) / 10) overflow = true;
    if (!overflow) magnitude = magnitude * 10 + digit;
  }
  if (overflow) return Outcome::Overflow;
  // Negating in unsigned arithmetic also covers the 64-bit minimum, whose magnitude 2^63 has no
  // positive int64_t.
  result =
      negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
  return Outcome::Ok;
}

// Call it only with a failed outcome, since anything but Overflow, Ok included, becomes a
// FormatError.
[[noreturn]] void Throw(Outcome outcome, const char* overflowMessage) {
  if (outcome == Outcome::Overflow) throw OverflowError(overflowMessage);
  throw FormatError("Input string was not in a correct format.");
}

// Checks the invariant grammar and rewrites the text into the plain form the
// standard reader takes: no white space, no group separators, no "+".
template <typename F>
Outcome ReadFloating(std::string_view text, F& result) {
  text = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::string_view body = text.substr(i);
  // Only `a` is lowered, so `b` has to be passed in lower case.
  auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
      char c = a[k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != b[k]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase(body, "infinity")) {
    result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return Outcome::Ok;
  }
  if (equalsIgnoringCase(body, "nan")) {
    result = std::numeric_limits<F>::quiet_NaN();
    return Outcome::Ok;
  }

  std::string plain;
  if (negative) plain += '-';
  int wholeDigits = 0;
  int fractionDigits = 0;
  // Decimal exponent of the first non-zero digit, to tell overflow from underflow.
  int leadingExponent = 0;
  bool seenNonZero = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      plain += c;
      ++wholeDigits;
      // Counts the whole digits after the first non-zero one, so "123" ends at 2. The fraction
      // loop counts down instead, so "0.05" ends at -2.
      if (seenNonZero) ++leadingExponent;
      if (c != '0' && !seenNonZero) seenNonZero = true;
    } else if (c == ',' && wholeDigits > 0) {
      // Group sizes are not checked: "1,2,3" reads as 123.
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    plain += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      plain += text[i];
      ++fractionDigits;
      if (!seenNonZero) {
        --leadingExponent;
        if (text[i] != '0') seenNonZero = true;
      }
    }
  }
  // Digits on one side of the point are enough, so "5." and ".5" pass and a lone "." fails.
  if (wholeDigits + fractionDigits == 0) return Outcome::BadFormat;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    bool negativeExponent = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
      negativeExponent = text[k] == '-';
      ++k;
    }
    if (k < text.size() && IsDigit(text[k])) {
      long long exponent = 0;
      for (; k < text.size() && IsDigit(text[k]); ++k) {
        // Growth stops at 999,999,999 at the latest, which keeps the cast to int below in range;
        // further digits are still consumed.
        if (exponent < 100'000'000) exponent = exponent * 10 + (text[k] - '0');
      }
      leadingExponent += static_cast<int>(negativeExponent ? -exponent : exponent);
      plain += 'e';
      plain += negativeExponent ? "-" : "";
      plain += std::to_string(exponent);
      // The position moves only when a digit followed the "e", so "1e" and "1e+" leave text over
      // and fail the check below.
      i = k;
    }
  }
  if (i != text.size()) return Outcome::BadFormat;

  F value{};
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The same error covers both ends of the range, and `value` is not set. For a double, "1e400"
  // has a leading exponent of 400 and becomes infinity; "1e-400" has -400 and becomes zero.
  if (error == std::errc::result_out_of_range) {
    const F magnitude = leadingExponent > 0 ? std::numeric_limits<F>::infinity() : F{0};
    result = negative ? -magnitude : magnitude;
    return Outcome::Ok;
  }
  if (error != std::errc{} || end != plain.data() + plain.size()) return Outcome::BadFormat;
  result = value;
  return Outcome::Ok;
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& result, NumberStyles styles) {
  int64_t value = 0;
  if (ReadInteger(text, styles, 32, value) != Outcome::Ok) return false;
  // The cast loses nothing, because ReadInteger has already held the value to 32 bits.
  result = static_cast<int32_t>(value);
  return true;
}

int32_t ParseInt32(std::string_view text, NumberStyles styles) {
  int64_t value = 0;
  const Outcome outcome = ReadInteger(text, styles, 32, value);
  if (outcome != Outcome::Ok)
    Throw(outcome, "Value was either too large or too small for an Int32.");
  return static_cast<int32_t>(value);
}

bool TryParseInt64(std::string_view text, int64_t& result, NumberStyles styles) {
  int64_t value = 0;
  if (ReadInteger(text, styles, 64, value) != Outcome::Ok) return false;
  result = value;
  return true;
}

int64_t ParseInt64(std::string_view text, NumberStyles styles) {
  int64_t value = 0;
  const Outcome outcome = ReadInteger(text, styles, 64, value);
  if (outcome != Outcome::Ok)
    Throw(outcome, "Value was either too large or too small for an Int64.");
  return value;
}

bool TryParseFloat(std::string_view text, float& result) {
  // ReadFloating assigns `result` only on paths that return Ok, so the caller's variable can be
  // passed straight in. It works in float throughout, so the text is rounded once and not by way
  // of double.
  return ReadFloating(text, result) == Outcome::Ok;
}

float ParseFloat(std::string_view text) {
  float value = 0;
  const Outcome outcome = ReadFloating(text, value);
  if (outcome != Outcome::Ok)
    Throw(outcome, "Value was either too large or too small for a Single.");
  return value;
}

bool TryParseDouble(std::string_view text, double& result) {
  return ReadFloating(text, result) == Outcome::Ok;
}

double ParseDouble(std::string_view text) {
  double value = 0;
  const Outcome outcome = ReadFloating(text, value);
  if (outcome != Outcome::Ok)
    Throw(outcome, "Value was either too large or too small for a Double.");
  return value;
}

}  // namespace base
