#pragma once

#include <vector>

#include "platform/engine/core/Transform.h"

// The children a grid or table lays out, in child order or by name: what both
// arrange, so that they agree on which children count.
std::vector<engine::Transform*> LayoutChildren(const engine::Transform& parent, bool hideInactive,
                                               bool alphabetic);
