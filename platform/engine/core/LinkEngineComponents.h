#pragma once

namespace engine {

// Keeps every engine component that content files may name in the link, with its
// registration; the executable calls it once before it loads content.
void LinkEngineComponents();

}  // namespace engine
