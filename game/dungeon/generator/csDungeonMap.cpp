/*
 * Sets up the grid and starts the walks over it. An iterator without a map means the end, so a
 * walk that finds no match compares equal to end().
 */
#include "game/dungeon/generator/csDungeonMap.h"

#include <string>

#include "game/dungeon/generator/ArgumentException.h"
#include "game/dungeon/generator/IndexOutOfRangeException.h"

void csDungeonMap::ThrowOutsideGrid() {
  throw IndexOutOfRangeException("Index was outside the bounds of the array.");
}

void csDungeonMap::Constructor(int32_t width, int32_t height) {
  // Checked before the casts to size_t, which would turn a negative size into a huge one.
  if (width < 0 || height < 0) {
    throw ArgumentException("Map size must not be negative", width < 0 ? "width" : "height");
  }
  cellsWidth_ = width;
  cellsHeight_ = height;
  bounds = engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), csDungeonCell{});
}

csDungeonMap::LocationSequence::iterator csDungeonMap::LocationSequence::begin() const {
  return iterator(map_, filter_, map_->Width(), map_->Height());
}

csDungeonMap::LocationSequence::iterator::iterator(const csDungeonMap* map, CellFilter filter,
                                                   int32_t width, int32_t height)
    : map_(map), filter_(filter), width_(width), height_(height) {
  // An empty grid has no cell (0, 0) to test, so the walk starts out finished.
  if (width_ <= 0 || height_ <= 0) {
    map_ = nullptr;
    return;
  }
  SeekMatch();
}
