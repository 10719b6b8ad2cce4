#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// Number and composite formatting with the invariant culture's symbols: "." as
// the decimal point, "," between groups of three digits, "-" as the sign,
// "NaN", "Infinity" and "-Infinity".
//
// Formats (the letter in either case, an optional precision of 0 to 99):
//   ""  G  R  integers in decimal; floating point in the shortest text that
//           reads back to the same value (0.1f gives "0.1"), in exponent form
//           "1E-05" / "1E+15" when the point would lie more than 3 places
//           before the first digit or beyond max(digit count, 15) digits for a
//           double (7 for a float). G takes no precision here.
//   Dn      integers only: at least n digits ("D2": 5 -> "05", -5 -> "-05").
//   Xn      integers only: hexadecimal of the value's own width, at least n
//           digits ("X2": 255 -> "FF", -1 as int32_t -> "FFFFFFFF").
//   Fn      n decimals, default 2 ("F1": 2.25 -> "2.3").
//   Nn      as F with group separators ("N0": 1234567 -> "1,234,567").
//   Pn      times 100 with n decimals and " %", default 2 ("P0": 0.5 -> "50 %").
//   anything else is a custom pattern: "0" places a digit or a zero, "#" a
//   digit when there is one, "." the decimal point, "," groups (between
//   digit places) or divides by 1000 (right before the point), "%" multiplies
//   by 100, "E0" / "E+0" / "E-0" an exponent, '...' "..." and \c literals,
//   ";" separates the positive, negative and zero sections; every other
//   character is copied ("00000": 42 -> "00042", "#,##0": 1234 -> "1,234",
//   "[3ce900]00": 5 -> "[3ce900]05").
// Any other letter with a precision, D or X for floating point, or a
// precision above 99 throws FormatError.
//
// Rounding: a double is first taken to 15 significant digits and a float to
// 7 (the digits this runtime shows), correctly rounded; F, N, P and custom
// patterns then round those digits half away from zero (0.125 with "F2" is
// "0.13", 2.5 with "0" is "3", 1.005 with "F2" is "1.01"). A value that
// rounds to zero is written without a sign ("F0" of -0.4 is "0"); the
// shortest form keeps the sign of a negative zero ("-0"), since that is what
// reads back.
std::string FormatInteger(int64_t value, std::string_view format = {}, int bits = 64);
std::string FormatUnsigned(uint64_t value, std::string_view format = {}, int bits = 64);
std::string FormatDouble(double value, std::string_view format = {});
std::string FormatFloat(float value, std::string_view format = {});

template <typename T>
concept FormattableInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                             !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <FormattableInteger T>
std::string ToString(T value, std::string_view format = {}) {
  constexpr int bits = static_cast<int>(sizeof(T) * 8);
  if constexpr (std::is_signed_v<T>) {
    return FormatInteger(static_cast<int64_t>(value), format, bits);
  } else {
    return FormatUnsigned(static_cast<uint64_t>(value), format, bits);
  }
}
inline std::string ToString(double value, std::string_view format = {}) {
  return FormatDouble(value, format);
}
inline std::string ToString(float value, std::string_view format = {}) {
  return FormatFloat(value, format);
}
inline std::string ToString(bool value) {
  return value ? "True" : "False";
}

// One argument of a composite format: a number, a bool, a text, or any value
// with a ToString() member (taken as its text). It may refer to the value it
// was made from, so it lives no longer than the call it is passed to. The
// constructors are implicit so that Format can take its arguments as they are.
class FormatArg {
 public:
  template <FormattableInteger T>
  FormatArg(T value)
      : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
        bits_(static_cast<int>(sizeof(T) * 8)) {
    if constexpr (std::is_signed_v<T>) {
      signed_ = value;
    } else {
      unsigned_ = value;
    }
  }
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  FormatArg(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  template <typename T>
  requires requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
  }
  FormatArg(const T& value) : kind_(Kind::Owned), owned_(value.ToString()) {}

  // The argument's text under a format specifier; texts ignore the specifier.
  std::string Text(std::string_view format) const;

 private:
  enum class Kind { Signed, Unsigned, Double, Float, Text, Owned };
  Kind kind_;
  int bits_ = 64;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double double_ = 0;
  float float_ = 0;
  std::string_view text_;
  std::string owned_;
};

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}"
// for braces. A positive alignment pads on the left to that many characters,
// a negative one on the right. An index without an argument, a lone brace or
// a malformed item throws FormatError.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatComposite(format, list);
}

}  // namespace base
