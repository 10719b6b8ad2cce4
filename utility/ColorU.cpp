/*
 * Converts colours to six hexadecimal digits and back. Alpha is not written, so a round trip
 * returns it as full.
 */
#include "utility/ColorU.h"

#include <cstdint>
#include <stdexcept>

namespace Brumel {

namespace {

// Returns -1 for a character that is no digit, which ReadByte turns into an exception.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The length is tested before either character is read; "FFF" passes at 0 and throws at 2.
uint8_t ReadByte(std::string_view hex, size_t at) {
  if (hex.size() < at + 2) {
    throw std::invalid_argument("HexToColor: \"" + std::string(hex) +
                                "\" is shorter than six characters");
  }
  const int high = HexDigit(hex[at]);
  const int low = HexDigit(hex[at + 1]);
  if (high < 0 || low < 0) {
    throw std::invalid_argument("HexToColor: \"" + std::string(hex.substr(at, 2)) + "\" in \"" +
                                std::string(hex) + "\" is not a hexadecimal byte");
  }
  // "C7" gives 12 * 16 + 7 = 199.
  return static_cast<uint8_t>(high * 16 + low);
}

}  // namespace

std::string ColorU::ColorToHex(engine::Color32 color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const uint8_t channel : {color.r, color.g, color.b}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0x0F];
  }
  return text;
}

engine::Color ColorU::HexToColor(std::string_view hex) {
  // Separate statements fix the order, so the leftmost bad pair is the one reported. Characters
  // after the sixth are ignored.
  const uint8_t r = ReadByte(hex, 0);
  const uint8_t g = ReadByte(hex, 2);
  const uint8_t b = ReadByte(hex, 4);
  return engine::Color32(r, g, b, 255);
}

}  // namespace Brumel
