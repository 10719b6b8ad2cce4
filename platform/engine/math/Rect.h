#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class FieldTable;

// An axis-aligned rectangle: its corner (x, y) of smallest coordinates, and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  // Content files give it as {"x", "y", "width", "height"}.
  static void DeclareFields(FieldTable& fields);

  static constexpr Rect zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Moving one edge keeps the opposite one where it is.
  void set_xMin(float value) {
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
  }
  void set_yMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
  }
  void set_xMax(float value) { width = value - x; }
  void set_yMax(float value) { height = value - y; }

  constexpr Vector2 position() const { return {x, y}; }
  void set_position(const Vector2& p) {
    x = p.x;
    y = p.y;
  }
  constexpr Vector2 size() const { return {width, height}; }
  void set_size(const Vector2& s) {
    width = s.x;
    height = s.y;
  }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  void set_center(const Vector2& c) {
    x = c.x - width / 2.0f;
    y = c.y - height / 2.0f;
  }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  void Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
  }

  // Half-open: the minimum edges belong to the rectangle, the maximum edges do not.
  bool Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  // The point's x and y; z is ignored.
  bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
  // Whether the insides of the two meet (touching edges do not count).
  bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
