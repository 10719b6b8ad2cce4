#pragma once

namespace app {

// `dungeon map` is registered in its file; the map of seed 1 with the
// generator's default settings, as text, is what the main job shows today.
int ShowDefaultMap();

}  // namespace app
