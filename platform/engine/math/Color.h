#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>

#include "platform/engine/math/Mathf.h"

namespace engine {

struct Color32;

// A colour of four float channels, normally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // A warm yellow (255, 235, 4) rather than pure red plus green.
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  float& operator[](int index) {
    switch (index) {
      case 0:
        return r;
      case 1:
        return g;
      case 2:
        return b;
      case 3:
        return a;
      default:
        throw std::out_of_range("Invalid Color index!");
    }
  }
  float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

  // Perceived brightness (the usual luma weights).
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  // Per channel, t clamped to 0..1.
  static Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
};

constexpr Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel (a tint).
constexpr Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a * f};
}
constexpr Color operator*(float f, const Color& c) {
  return c * f;
}
constexpr Color operator/(const Color& c, float f) {
  return {c.r / f, c.g / f, c.b / f, c.a / f};
}

// Approximate, as for vectors: equal when the four-channel difference is shorter than 1e-5.
inline bool operator==(const Color& x, const Color& y) {
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
inline bool operator!=(const Color& x, const Color& y) {
  return !(x == y);
}

// A colour of four 8-bit channels. Converts to and from Color both ways.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to 0..1, times 255, rounded to nearest (halves to even).
  Color32(const Color& c);
  // Each channel divided by 255.
  operator Color() const;

  // Per channel, t clamped to 0..1; the fraction of each channel is dropped.
  static Color32 Lerp(const Color32& from, const Color32& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t);

  friend bool operator==(const Color32&, const Color32&) = default;
};

// "RGBA(r, g, b, a)": three decimals for Color, whole numbers for Color32.
std::ostream& operator<<(std::ostream& out, const Color& c);
std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace engine
