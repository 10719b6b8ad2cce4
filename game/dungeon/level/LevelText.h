#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "game/dungeon/level/csRuntimeGenerator.h"
#include "platform/engine/core/GameObject.h"

// What `dungeon map --built` prints: a built level seen from above.
class LevelText {
 public:
  // The letter of a placed piece by its template name ("TileI", "RoomTwoB",
  // "exit_room"...); '?' for a name that is no level piece.
  static char PieceChar(const std::string& templateName);

  // A line naming the level, its seed and the tries it took; the cell grid,
  // each cell as its piece's letter and its yaw in quarter turns (0 to 3),
  // north at the top, the entrance, the exit room and big rooms marked. North
  // is -z and east +x, so the grid shows the level mirrored from how it looks
  // from above, and a yaw that turns clockwise from above turns
  // counter-clockwise on the grid. Then a legend; then every piece under
  // "Dungeon" in child order with its kind, position in the built level and
  // yaw, and the boss room last.
  static void WriteText(const engine::GameObject& dungeon, const csRuntimeGenerator& driver,
                        std::ostream& out);

  // Builds level `levelIndex` of world `worldIndex` (both from 0) with the
  // installed pieces, from the level's fixed seed, or from `seed` when one is
  // given, and prints it. Returns 0; 1 when there is no such level or no level
  // could be built, with the reason on `err`.
  static int Print(int32_t worldIndex, int32_t levelIndex, const int32_t* seed, std::ostream& out,
                   std::ostream& err);
};
