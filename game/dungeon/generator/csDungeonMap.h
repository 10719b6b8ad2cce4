#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/dungeon/generator/csDungeonCell.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

// A grid of cells addressed [x, y], x the column and y the row. Locations are
// float vectors holding whole numbers; a cell is found by truncating them.
class csDungeonMap {
 public:
  // Which cells a LocationSequence yields.
  enum class CellFilter { All, DeadEnd, Corridor };

  // Cell locations in column order (x outer, y inner), tested lazily: a cell
  // yields when the walk reaches it and it matches at that moment, so changes the
  // caller makes to cells further on are seen.
  class LocationSequence {
   public:
    class iterator {
     public:
      using value_type = engine::Vector2;
      using difference_type = std::ptrdiff_t;

      iterator() = default;
      iterator(const csDungeonMap* map, CellFilter filter, int32_t width, int32_t height);

      engine::Vector2 operator*() const { return {static_cast<float>(x_), static_cast<float>(y_)}; }
      iterator& operator++() {
        Step();
        SeekMatch();
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(const iterator& other) const {
        return map_ == other.map_ && (map_ == nullptr || (x_ == other.x_ && y_ == other.y_));
      }

     private:
      bool Matches() const {
        switch (filter_) {
          case CellFilter::All:
            return true;
          case CellFilter::DeadEnd:
            return (*map_)(x_, y_).IsDeadEnd();
          case CellFilter::Corridor:
            return (*map_)(x_, y_).isCorridor;
        }
        return false;
      }
      // To the next cell in column order; none after the last.
      void Step() {
        if (++y_ == height_) {
          y_ = 0;
          if (++x_ == width_) map_ = nullptr;
        }
      }
      // From the current cell on, stops at the first that matches now.
      void SeekMatch() {
        while (map_ != nullptr && !Matches()) Step();
      }

      const csDungeonMap* map_ = nullptr;  // none once exhausted
      CellFilter filter_ = CellFilter::All;
      int32_t width_ = 0;
      int32_t height_ = 0;
      int32_t x_ = 0;
      int32_t y_ = 0;
    };

    LocationSequence(const csDungeonMap* map, CellFilter filter) : map_(map), filter_(filter) {}

    iterator begin() const;
    iterator end() const { return {}; }

   private:
    const csDungeonMap* map_;
    CellFilter filter_;
  };

  // Makes the cells [width, height], all walled, and the bounds (0, 0, width,
  // height). Throws ArgumentException for a negative size.
  void Constructor(int32_t width, int32_t height);

  int32_t Width() const { return static_cast<int32_t>(bounds.width); }
  int32_t Height() const { return static_cast<int32_t>(bounds.height); }
  const engine::Rect& Bounds() const { return bounds; }

  // Throw IndexOutOfRangeException outside the grid.
  csDungeonCell& operator()(int32_t x, int32_t y) {
    if (x < 0 || x >= cellsWidth_ || y < 0 || y >= cellsHeight_) ThrowOutsideGrid();
    return cells[static_cast<size_t>(x) * static_cast<size_t>(cellsHeight_) +
                 static_cast<size_t>(y)];
  }
  const csDungeonCell& operator()(int32_t x, int32_t y) const {
    return const_cast<csDungeonMap&>(*this)(x, y);
  }
  csDungeonCell& operator[](const engine::Vector2& location) {
    return (*this)(CellIndex(location.x, cellsWidth_), CellIndex(location.y, cellsHeight_));
  }
  const csDungeonCell& operator[](const engine::Vector2& location) const {
    return const_cast<csDungeonMap&>(*this)[location];
  }

  LocationSequence CellLocations() const { return {this, CellFilter::All}; }

  bool HasAdjacentCellInDirection(const engine::Vector2& location,
                                  csDungeonCell::DirectionType direction) const {
    if (!bounds.Contains(location)) return false;
    switch (direction) {
      case csDungeonCell::DirectionType::North:
        return location.y > 0.0f;
      case csDungeonCell::DirectionType::South:
        return location.y < static_cast<float>(Height() - 1);
      case csDungeonCell::DirectionType::East:
        return location.x < static_cast<float>(Width() - 1);
      case csDungeonCell::DirectionType::West:
        return location.x > 0.0f;
    }
    return false;
  }
  // The neighbour's location, none without a neighbour that way.
  std::optional<engine::Vector2> GetTargetLocation(const engine::Vector2& location,
                                                   csDungeonCell::DirectionType direction) const {
    if (!HasAdjacentCellInDirection(location, direction)) return std::nullopt;
    switch (direction) {
      case csDungeonCell::DirectionType::North:
        return engine::Vector2(location.x, location.y - 1.0f);
      case csDungeonCell::DirectionType::South:
        return engine::Vector2(location.x, location.y + 1.0f);
      case csDungeonCell::DirectionType::East:
        return engine::Vector2(location.x + 1.0f, location.y);
      case csDungeonCell::DirectionType::West:
        return engine::Vector2(location.x - 1.0f, location.y);
    }
    return std::nullopt;
  }

  // Column by column: cell (x, y) is at x * height + y.
  std::vector<csDungeonCell> cells;
  engine::Rect bounds;

 protected:
  csDungeonMap() = default;

  [[noreturn]] static void ThrowOutsideGrid();
  // Truncates a coordinate towards zero, refusing anything that is not a column
  // or row of a grid `size` wide (NaN included).
  static int32_t CellIndex(float coordinate, int32_t size) {
    if (!(coordinate > -1.0f && coordinate < static_cast<float>(size))) ThrowOutsideGrid();
    return static_cast<int32_t>(coordinate);
  }

  // Size of `cells`, which stays put when the bounds of a room move.
  int32_t cellsWidth_ = 0;
  int32_t cellsHeight_ = 0;
};
