/*
 * Converts between float colours and byte colours, blends byte colours channel by channel, and
 * prints both kinds.
 */
#include "platform/engine/math/Color.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

namespace {

// NaN, which no byte holds, becomes 0.
uint8_t ToByte(float channel) {
  // Tested first because converting NaN to an integer is undefined.
  if (std::isnan(channel)) return 0;
  return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

// The interpolated channel, its fraction dropped, kept inside the byte range when
// an unclamped t runs past the ends.
uint8_t LerpByte(uint8_t from, uint8_t to, float t) {
  // The byte difference is taken as int, so it can be negative: from 200 to 100 at t 0.25 gives
  // 175, and at t 3 gives -100, which is clamped to 0 before the cast.
  const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
  if (std::isnan(value)) return 0;
  return static_cast<uint8_t>(Mathf::Clamp(std::trunc(value), 0.0f, 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

Color32 Color32::LerpUnclamped(const Color32& from, const Color32& to, float t) {
  return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
          LerpByte(from.a, to.a, t)};
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
  char text[128];
  // Text too long for the buffer is cut short but still terminated.
  std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r),
                static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
  return out << text;
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
  // Without the casts the stream would print the bytes as characters.
  return out << "RGBA(" << static_cast<int>(c.r) << ", " << static_cast<int>(c.g) << ", "
             << static_cast<int>(c.b) << ", " << static_cast<int>(c.a) << ")";
}

}  // namespace engine
