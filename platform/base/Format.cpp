/*
 * Turns numbers and composite format strings into text. A finite number is first reduced to a
 * sign, decimal digits and a scale, and the layout functions work on that digit string, so
 * rounding is done in decimal; hexadecimal is the exception and works on the raw bits.
 * FormatIntegral and FormatFloating parse the specifier and pick the layout, with Custom taking
 * whatever is not a letter and digits. FormatComposite sits on top and reaches the same functions
 * through FormatArg::Text. No state is kept between calls.
 */
#include "platform/base/Format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Errors.h"

namespace base {

namespace {

// Significant digits a double and a float are taken to before F, N, P and
// custom patterns round them, and the least digit count before the general
// form switches to the exponent form.
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;
constexpr int kMaxPrecision = 99;

[[noreturn]] void ThrowInvalidSpecifier() {
  throw FormatError("Format specifier was invalid.");
}

// A decimal number as a digit string: the value is 0.digits x 10^scale.
// The digits carry no leading or trailing zeros; none at all is zero.
struct Number {
  bool negative = false;
  std::string digits;
  // 1200 is digits "12" with scale 4, and 0.05 is digits "5" with scale -1.
  int scale = 0;
  bool integer = false;
};

// Dropping zeros at the end leaves the value alone because scale counts from the front. Zero must
// end with scale 0, which Fixed and Decimal rely on to write a single "0".
void StripTrailingZeros(Number& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) number.scale = 0;
}

Number FromMagnitude(bool negative, uint64_t magnitude) {
  Number number;
  number.integer = true;
  if (magnitude == 0) return number;
  number.negative = negative;
  number.digits = std::to_string(magnitude);
  number.scale = static_cast<int>(number.digits.size());
  StripTrailingZeros(number);
  return number;
}

// Reads the "[-]d.ddde[+-]x" text of the scientific form.
Number FromScientific(std::string_view text) {
  Number number;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    number.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') number.digits += text[i];
  }
  int exponent = 0;
  if (i < text.size()) {
    const char* first = text.data() + i + 1;
    // from_chars accepts a minus sign but not a plus.
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), exponent);
  }
  if (number.digits.find_first_not_of('0') == std::string::npos) {
    number.digits.clear();
    number.scale = 0;
    return number;
  }
  // The text has one digit before the point while Number has none, hence the extra one: "1.25e+03"
  // becomes digits "125" with scale 4.
  number.scale = exponent + 1;
  StripTrailingZeros(number);
  return number;
}

template <typename F>
Number SignificantDigits(F value, int precision) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, precision - 1);
  return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

template <typename F>
Number ShortestDigits(F value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Keeps the first `position` digits, rounding half away from zero on the
// next one. A position at or before the first digit may leave zero.
void Round(Number& number, int position) {
  std::string& digits = number.digits;
  const int size = static_cast<int>(digits.size());
  int i = position < 0 ? 0 : (position > size ? size : position);
  // A position before the first digit was clamped to 0 and no longer equals i, so it cannot round
  // up. A carry walks left over nines, which the resize below then drops: "196" at position 2
  // becomes "2".
  if (i == position && i < size && digits[static_cast<std::size_t>(i)] >= '5') {
    while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++digits[static_cast<std::size_t>(i - 1)];
    } else {
      // The kept digits were all nines, or none were kept, so the value becomes a power of ten:
      // 9.95 at one decimal goes from "995" with scale 1 to "1" with scale 2, written "10.0".
      ++number.scale;
      digits = "1";
      i = 1;
    }
  }
  digits.resize(static_cast<std::size_t>(i));
  StripTrailingZeros(number);
}

// Places outside the stored digits read as zero, which brings back stripped trailing zeros and the
// zeros between the point and a small value's first digit.
char DigitAt(const Number& number, int index) {
  return index >= 0 && index < static_cast<int>(number.digits.size())
             ? number.digits[static_cast<std::size_t>(index)]
             : '0';
}

std::string Grouped(const std::string& digits) {
  std::string out;
  const std::size_t size = digits.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (i > 0 && (size - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Fixed(Number number, int decimals, bool grouping) {
  // Scale is read again after this call, since a carry can raise it. For 0.005 with two decimals
  // the position is 0, the 5 rounds up to "1" with scale -1, and the last loop reads indexes -1
  // and 0 to write "01".
  Round(number, number.scale + decimals);
  std::string out;
  if (number.negative && !number.digits.empty()) out += '-';
  if (number.scale > 0) {
    std::string whole;
    for (int i = 0; i < number.scale; ++i) whole += DigitAt(number, i);
    out += grouping ? Grouped(whole) : whole;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    for (int k = 0; k < decimals; ++k) out += DigitAt(number, number.scale + k);
  }
  return out;
}

std::string Percent(Number number, int decimals) {
  if (!number.digits.empty()) number.scale += 2;
  return Fixed(std::move(number), decimals, true) + " %";
}

// Writes only the digits before the point, so it suits whole numbers. A minimumDigits of -1, for
// no precision given, adds no padding, and the sign is not counted as a digit.
std::string Decimal(const Number& number, int minimumDigits) {
  std::string whole;
  for (int i = 0; i < number.scale; ++i) whole += DigitAt(number, i);
  if (whole.empty()) whole = "0";
  if (static_cast<int>(whole.size()) < minimumDigits) {
    whole.insert(0, static_cast<std::size_t>(minimumDigits) - whole.size(), '0');
  }
  return number.negative ? "-" + whole : whole;
}

std::string Hexadecimal(uint64_t bitsOfValue, int minimumDigits, bool upper) {
  const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), symbols[bitsOfValue & 0xF]);
    bitsOfValue >>= 4;
  } while (bitsOfValue != 0);
  if (static_cast<int>(out.size()) < minimumDigits) {
    out.insert(0, static_cast<std::size_t>(minimumDigits) - out.size(), '0');
  }
  return out;
}

void AppendExponent(std::string& out, int exponent, char symbol, int minimumDigits,
                    bool positiveSign) {
  out += symbol;
  if (exponent < 0) {
    out += '-';
    exponent = -exponent;
  } else if (positiveSign) {
    out += '+';
  }
  std::string digits = std::to_string(exponent);
  if (static_cast<int>(digits.size()) < minimumDigits) {
    digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
  }
  out += digits;
}

// The shortest form, switching to the exponent form as described in the header.
std::string General(const Number& number, int precision) {
  if (number.digits.empty()) return number.negative ? "-0" : "0";
  std::string out;
  if (number.negative) out += '-';
  const int count = static_cast<int>(number.digits.size());
  // A value with more digits than the precision is not forced into exponent form: 1234567890123456
  // has 16 digits and scale 16 and stays plain, while 1E+15 has one digit and scale 16, past the
  // limit of 15.
  const int maxDigits = count > precision ? count : precision;
  int position = number.scale;
  const bool scientific = position > maxDigits || position < -3;
  if (scientific) position = 1;
  int index = 0;
  if (position > 0) {
    for (; position > 0; --position)
      out += index < count ? number.digits[static_cast<std::size_t>(index++)] : '0';
  } else {
    out += '0';
  }
  if (index < count || position < 0) {
    out += '.';
    for (; position < 0; ++position) out += '0';
    for (; index < count; ++index) out += number.digits[static_cast<std::size_t>(index)];
  }
  if (scientific) AppendExponent(out, number.scale - 1, 'E', 2, true);
  return out;
}

// --- Custom patterns ------------------------------------------------------

// Start of the section for a positive (0), negative (1) or zero (2) value.
// An absent or empty section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (src < format.size()) {
    const char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        // Quoted text is passed over so that a semicolon in it does not end a section.
        while (src < format.size() && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < format.size() && format[src] != ';') return src;
        return 0;
      default:
        break;
    }
  }
  return 0;
}

// Works in two passes over the chosen section. The first counts the digit places, finds the point,
// the outermost zeros, the scaling and the grouping, and rounds the number to fit; the second
// writes the text. Both must agree on which characters are quoted, escaped or part of an exponent,
// or digits would land in the wrong places.
std::string Custom(Number number, std::string_view format) {
  std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
  int digitCount = 0;
  int decimalPos = 0;
  int firstDigit = 0;
  int lastDigit = 0;
  bool scientific = false;
  bool thousandSeps = false;

  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    thousandSeps = false;
    int scaleAdjust = 0;

    std::size_t src = section;
    while (src < format.size()) {
      const char ch = format[src++];
      if (ch == ';') break;
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma counts only after a digit place and before the point. Its meaning is settled
          // later: commas right before the point divide by 1000 each, others group. "#,##0,," does
          // both, grouping and dividing by a million.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < format.size() && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < format.size()) ++src;
          break;
        case 'E':
        case 'e':
          if ((src < format.size() && format[src] == '0') ||
              (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
               format[src + 1] == '0')) {
            // The exponent's zeros are stepped over so that they are not counted as digit places.
            while (++src < format.size() && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }

    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }

    if (!number.digits.empty()) {
      number.scale += scaleAdjust;
      // In exponent form each place takes one digit, so the places are the digits to keep.
      // Otherwise the decimals are added to the scale: 2.345 with "0.00" keeps 1 + 3 - 1 = 3
      // digits and gives "2.35".
      const int position = scientific ? digitCount : number.scale + digitCount - decimalPos;
      Round(number, position);
      if (number.digits.empty()) {
        // Rounded to zero: the zero section, when there is one, takes over.
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          // The new section has its own places, so the scan starts over. The number is now zero,
          // which skips the rounding and ends the loop on that pass.
          section = zeroSection;
          continue;
        }
      }
    } else {
      number.scale = 0;
    }
    break;
  }

  // From here both are counted from the point, positive to the left and negative to the right, and
  // mark the outermost places that must show a digit. "#00.0#" gives 2 and -1.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place being written: 1 is the last before the point, 0 the first after it. A
    // positive adjust counts whole digits with no place of their own, a negative one the places to
    // pass before the first digit. 42 with "00000" gives digPos 5 and adjust -3.
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }

  // Where group separators go, counted in digits left of the point; used
  // from the largest down as the digits are written left to right.
  std::vector<int> separators;
  if (thousandSeps) {
    // Places that "#" leaves blank take no separator, so only present digits and forced zeros
    // count: 42 gives "42" with "#,##0" but "0,042" with "0,000".
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int groupEnd = 3; numDigits > groupEnd; groupEnd += 3) separators.push_back(groupEnd);
  }
  int separatorIndex = static_cast<int>(separators.size()) - 1;

  std::string out;
  // The sign goes in front, and only on a value that did not round to zero;
  // a negative section writes its own.
  if (number.negative && section == 0 && !number.digits.empty()) out += '-';

  const std::string& digits = number.digits;
  std::size_t cur = 0;
  auto nextDigit = [&]() -> char { return cur < digits.size() ? digits[cur] : '\0'; };
  auto separatorAfter = [&]() {
    // digPos must still name the digit just written, so this runs before it is decremented: at 4
    // it matches the separator at 3, and three whole digits follow the comma.
    if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
        digPos == separators[static_cast<std::size_t>(separatorIndex)] + 1) {
      out += ',';
      --separatorIndex;
    }
  };
  bool decimalWritten = false;

  std::size_t src = section;
  while (src < format.size()) {
    char ch = format[src++];
    if (ch == ';') break;
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More whole digits than places: the extra ones go before the first place.
      while (adjust > 0) {
        const char digit = nextDigit();
        out += digit != '\0' ? digit : '0';
        if (digit != '\0') ++cur;
        separatorAfter();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c = '\0';
        if (adjust < 0) {
          ++adjust;
          // No digit of the value falls on this place. It is filled only from the leftmost "0" on,
          // which also gives the zero after the point in 0.05.
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          c = nextDigit();
          if (c != '\0') {
            ++cur;
          } else {
            // Past the last digit, zeros are added up to the rightmost "0" only: 2.5 gives "2.50"
            // with "0.00" and "2.5" with "0.##".
            c = digPos > lastDigit ? '0' : '\0';
          }
        }
        if (c != '\0') {
          out += c;
          separatorAfter();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs a "0" place after it, or a "#" place with a digit left to show, so 2
        // with "0.##" gives "2".
        if (lastDigit < 0 || (decimalPos < digitCount && nextDigit() != '\0')) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < format.size() && format[src] != ch) out += format[src++];
        if (src < format.size()) ++src;
        break;
      case '\\':
        if (src < format.size()) out += format[src++];
        break;
      case 'E':
      case 'e': {
        // The exponent has been written already, or the section has none, so the letter is text.
        // Its sign and zeros are copied along, as the first pass did not count those zeros as
        // places.
        if (!scientific) {
          out += ch;
          if (src < format.size()) {
            if (format[src] == '+' || format[src] == '-') out += format[src++];
            while (src < format.size() && format[src] == '0') out += format[src++];
          }
          break;
        }
        bool positiveSign = false;
        int minimumDigits = 0;
        if (src < format.size() && format[src] == '0') {
          ++minimumDigits;
        } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
          positiveSign = true;
        } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
        } else {
          out += ch;
          break;
        }
        while (++src < format.size() && format[src] == '0') ++minimumDigits;
        if (minimumDigits > 10) minimumDigits = 10;
        // The scale less the places before the point: 1234.5 with "0.00E+00" has 4 - 1 = 3 and
        // gives "1.23E+03".
        const int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
        AppendExponent(out, exponent, ch, minimumDigits, positiveSign);
        scientific = false;
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  return out;
}

// --- Dispatch -------------------------------------------------------------

struct Standard {
  char letter = '\0';  // upper case; '\0' for a custom pattern
  int precision = -1;  // -1 when not given
};

// A letter followed by nothing but digits is a standard format, and an empty format counts as "G".
// Anything else leaves letter at its default, which sends the format to Custom.
Standard ParseSpecifier(std::string_view format) {
  Standard result;
  if (format.empty()) {
    result.letter = 'G';
    return result;
  }
  const char first = format[0];
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  if (!letter) return result;
  int precision = 0;
  for (std::size_t i = 1; i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9') return result;
    precision = precision * 10 + (format[i] - '0');
    // Checked at each digit, which also keeps the int from overflowing on a long run.
    if (precision > kMaxPrecision) throw FormatError("Precision specifier is out of range.");
  }
  result.letter = first >= 'a' ? static_cast<char>(first - 'a' + 'A') : first;
  result.precision = format.size() > 1 ? precision : -1;
  return result;
}

// magnitude and bitsOfValue are one value in two forms: sign and magnitude serve the decimal
// layouts, and the masked two's complement bits serve X, where a negative value shows no minus.
std::string FormatIntegral(bool negative, uint64_t magnitude, uint64_t bitsOfValue,
                           std::string_view format) {
  const Standard standard = ParseSpecifier(format);
  const Number number = FromMagnitude(negative, magnitude);
  switch (standard.letter) {
    case '\0':
      return Custom(number, format);
    case 'G':
    case 'R':
      if (standard.precision > 0) ThrowInvalidSpecifier();
      return Decimal(number, 0);
    case 'D':
      return Decimal(number, standard.precision);
    case 'X':
      return Hexadecimal(bitsOfValue, standard.precision, format[0] == 'X');
    case 'F':
      return Fixed(number, standard.precision < 0 ? 2 : standard.precision, false);
    case 'N':
      return Fixed(number, standard.precision < 0 ? 2 : standard.precision, true);
    case 'P':
      return Percent(number, standard.precision < 0 ? 2 : standard.precision);
    default:
      ThrowInvalidSpecifier();
  }
}

template <typename F>
std::string FormatFloating(F value, std::string_view format, int precision) {
  // Settled before the specifier is parsed, so these values give their text even under a format
  // that would throw for a finite number.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const Standard standard = ParseSpecifier(format);
  switch (standard.letter) {
    case '\0':
      return Custom(SignificantDigits(value, precision), format);
    case 'G':
    case 'R':
      if (standard.precision > 0) ThrowInvalidSpecifier();
      // The general form starts from the shortest digits, not the rounded ones, so that the text
      // reads back to the same value; precision only helps set where the exponent form begins.
      return General(ShortestDigits(value), precision);
    case 'F':
      return Fixed(SignificantDigits(value, precision),
                   standard.precision < 0 ? 2 : standard.precision, false);
    case 'N':
      return Fixed(SignificantDigits(value, precision),
                   standard.precision < 0 ? 2 : standard.precision, true);
    case 'P':
      return Percent(SignificantDigits(value, precision),
                     standard.precision < 0 ? 2 : standard.precision);
    default:
      ThrowInvalidSpecifier();
  }
}

uint64_t Mask(int bits) {
  // Shifting a 64-bit value by 64 is undefined, so the full width gets its own case.
  return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
}

// Characters, not bytes, so that padding lines up UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

[[noreturn]] void ThrowBadComposite() {
  throw FormatError("Input string was not in a correct format.");
}

}  // namespace

std::string FormatInteger(int64_t value, std::string_view format, int bits) {
  // Negating as unsigned also covers the lowest int64_t, whose magnitude 9223372036854775808 does
  // not fit in int64_t.
  const uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatIntegral(value < 0, magnitude, static_cast<uint64_t>(value) & Mask(bits), format);
}

std::string FormatUnsigned(uint64_t value, std::string_view format, int bits) {
  return FormatIntegral(false, value, value & Mask(bits), format);
}

std::string FormatDouble(double value, std::string_view format) {
  return FormatFloating(value, format, kDoublePrecision);
}

std::string FormatFloat(float value, std::string_view format) {
  return FormatFloating(value, format, kFloatPrecision);
}

std::string FormatArg::Text(std::string_view format) const {
  switch (kind_) {
    case Kind::Signed:
      return FormatInteger(signed_, format, bits_);
    case Kind::Unsigned:
      return FormatUnsigned(unsigned_, format, bits_);
    case Kind::Double:
      return FormatDouble(double_, format);
    case Kind::Float:
      return FormatFloat(float_, format);
    case Kind::Text:
      return std::string(text_);
    case Kind::Owned:
      return owned_;
  }
  return {};
}

// Copies text through and replaces items in a single pass. An item is read in the order index,
// alignment, specifier, with blanks allowed after the index and around the alignment but not
// before the index. "{0,5:D2}" with 7 gives three blanks and "07".
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  // Bounds both index and width; as it is checked at each digit, neither can overflow.
  constexpr std::size_t kLimit = 1'000'000;
  std::string out;
  std::size_t i = 0;
  const std::size_t size = format.size();
  auto skipBlanks = [&] {
    while (i < size && format[i] == ' ') ++i;
  };
  auto isDigit = [&] { return i < size && format[i] >= '0' && format[i] <= '9'; };
  while (i < size) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < size && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      ThrowBadComposite();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < size && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    if (!isDigit()) ThrowBadComposite();
    std::size_t index = 0;
    while (isDigit()) {
      index = index * 10 + static_cast<std::size_t>(format[i++] - '0');
      if (index >= kLimit) ThrowBadComposite();
    }
    skipBlanks();
    bool leftAligned = false;
    std::size_t width = 0;
    if (i < size && format[i] == ',') {
      ++i;
      skipBlanks();
      if (i < size && format[i] == '-') {
        leftAligned = true;
        ++i;
      }
      if (!isDigit()) ThrowBadComposite();
      while (isDigit()) {
        width = width * 10 + static_cast<std::size_t>(format[i++] - '0');
        if (width >= kLimit) ThrowBadComposite();
      }
      skipBlanks();
    }
    std::string_view specifier;
    if (i < size && format[i] == ':') {
      const std::size_t start = ++i;
      while (i < size && format[i] != '}') {
        if (format[i] == '{') ThrowBadComposite();
        ++i;
      }
      specifier = format.substr(start, i - start);
    }
    if (i >= size || format[i] != '}') ThrowBadComposite();
    ++i;
    if (index >= args.size()) {
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the "
          "argument list.");
    }
    const std::string text = args[index].Text(specifier);
    const std::size_t length = CharacterCount(text);
    // A text longer than the width is kept whole; the test also stops the unsigned subtraction
    // from wrapping.
    const std::size_t padding = width > length ? width - length : 0;
    if (!leftAligned) out.append(padding, ' ');
    out += text;
    if (leftAligned) out.append(padding, ' ');
  }
  return out;
}

}  // namespace base
