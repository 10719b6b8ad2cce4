#pragma once

#include <cstdint>

// A side of a level piece: where the next piece goes, or the side of a new
// piece that is already joined.
enum class CONNECT_POINT : int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3, NONE = 4 };
