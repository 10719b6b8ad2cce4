/*
 * Builds one level and prints it as text. Print sets up a dungeon through LevelPieces, checks the
 * level and its seed, runs the build driver and hands the result to WriteText, which writes a
 * summary line, a character map and a list of the pieces. Which level is meant travels through the
 * static indices and world list of DungeonManager, so these must be set before the build. The
 * level goes to `out` and failures to `err`.
 */
#include "game/dungeon/level/LevelText.h"

#include <cmath>
#include <exception>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "game/dungeon/flow/BossTeleport.h"
#include "game/dungeon/flow/NextLevel.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/LevelPieces.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Turns "TileI(Clone)" into "TileI", the form that PieceChar knows. Other names come back
// unchanged.
std::string TemplateName(const engine::GameObject& piece) {
  std::string name = piece.name();
  if (name.size() >= kCloneSuffix.size() &&
      name.compare(name.size() - kCloneSuffix.size(), kCloneSuffix.size(), kCloneSuffix) == 0) {
    name.resize(name.size() - kCloneSuffix.size());
  }
  return name;
}

int32_t QuarterTurns(float yaw) {
  // Rounds first, so a yaw of 89.99 still counts as one turn. The second remainder below brings
  // negatives into 0 to 3: -90 gives -1, then 3, the same as 270.
  const auto turns = static_cast<int32_t>(std::lround(yaw / 90.0f));
  return ((turns % 4) + 4) % 4;
}

std::string Number(float value) {
  std::ostringstream text;
  // Negative zero compares equal to 0 and is replaced, so "-0" is never printed. The local stream
  // keeps the caller's format flags out of the number and the number's flags out of `out`.
  text << std::defaultfloat << std::setprecision(6) << (value == 0.0f ? 0.0f : value);
  return text.str();
}

}  // namespace

// Knows pieces by template name, so a renamed template needs its key changed here. Anything else,
// furniture included, gives '?', which WriteText leaves off the map.
char LevelText::PieceChar(const std::string& name) {
  static const std::map<std::string, char, std::less<>> kChars = {
      {"TileI", 'I'},     {"TileL", 'L'},     {"TileT", 'T'},     {"TileX", 'X'},
      {"TileE", 'E'},     {"RoomOne", '1'},   {"RoomTwo", '2'},   {"RoomTwoB", 'b'},
      {"RoomThree", '3'}, {"RoomFour", '4'},  {"LargeRoom", 'R'}, {"LongRoom", 'G'},
      {"Entrance", '@'},  {"exit_room", '%'}, {"boss_room", 'B'}, {"DoorWood", 'w'},
      {"DoorGate", 'g'},  {"DoorStone", 's'}, {"DoorFrame", 'f'},
  };
  const auto found = kChars.find(name);
  return found == kChars.end() ? '?' : found->second;
}

namespace {

// Where the level ends: the exit room's teleport trigger and the portal in
// the boss room, under the piece that holds them.
void WriteTriggers(const engine::GameObject& piece, std::ostream& out) {
  const auto at = [&out](const engine::Transform& point) {
    const engine::Vector3 p = point.position();
    out << " at (" << Number(p.x) << ", " << Number(p.y) << ", " << Number(p.z) << ")";
  };
  // A child with the right name counts only if it also carries the component; the null test has to
  // come first.
  if (engine::Transform* trigger = piece.transform()->Find("_bossTeleport");
      trigger != nullptr && trigger->gameObject()->GetComponent<BossTeleport>() != nullptr) {
    out << "      T teleport trigger \"_bossTeleport\"";
    at(*trigger);
    out << (BossTeleport::IsBossLevel(DungeonManager::indexOfDungeon) ? ": into the boss room\n"
                                                                      : ": ends the level\n");
  }
  if (engine::Transform* portal = piece.transform()->Find("_portal");
      portal != nullptr && portal->gameObject()->GetComponent<NextLevel>() != nullptr) {
    out << "      P portal \"_portal\"";
    at(*portal);
    out << "\n";
  }
}

}  // namespace

void LevelText::WriteText(const engine::GameObject& dungeon, const csRuntimeGenerator& driver,
                          std::ostream& out) {
  // Without a generator or a map the text ends after the summary line.
  const coDungeonGenerator* generator = driver.dungeonGenerator.get();
  const csDungeon* map = generator != nullptr ? generator->Dungeon() : nullptr;
  const int32_t tries = driver.TriesTaken();
  out << "World " << DungeonManager::indexOfWorld + 1 << " level "
      << DungeonManager::indexOfDungeon + 1 << ": seed " << driver.seed << ", built in " << tries
      << (tries == 1 ? " try" : " tries") << ", scale "
      << Number(dungeon.transform()->localScale().x) << "\n";
  if (map == nullptr) return;

  const int32_t width = map->Width();
  const int32_t height = map->Height();
  // Each cell takes three characters: the piece, its turn digit and a space. Cell x = 4 thus
  // starts at column 12.
  std::vector<std::string> grid(static_cast<size_t>(height),
                                std::string(static_cast<size_t>(width) * 3, ' '));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x)
      grid[static_cast<size_t>(y)][static_cast<size_t>(x) * 3] = '.';
  }
  // Rounds to the nearest cell, which absorbs small float errors, and ignores pieces off the map.
  // A later mark on the same cell replaces an earlier one.
  auto mark = [&](float cx, float cy, char c, int32_t turns) {
    const auto x = static_cast<int32_t>(std::lround(cx));
    const auto y = static_cast<int32_t>(std::lround(cy));
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    std::string& row = grid[static_cast<size_t>(y)];
    row[static_cast<size_t>(x) * 3] = c;
    row[static_cast<size_t>(x) * 3 + 1] = static_cast<char>('0' + turns);
  };

  const float cell = coDungeonImplementorDinky::kCellSize;
  for (const auto& child : dungeon.children()) {
    const char c = PieceChar(TemplateName(*child));
    const engine::Vector3 at = child->transform()->localPosition();
    const int32_t turns = QuarterTurns(child->transform()->localEulerAngles().y);
    if (c == 'R' || c == 'G') {
      // A big room covers every cell of its bounds.
      for (const csDungeonRoom& room : map->Rooms()) {
        const engine::Rect& b = room.Bounds();
        // The piece doesn't say which cells it covers, so its room is found by working out where a
        // room with these bounds would stand. The comparison below is exact: this arithmetic must
        // yield the very floats of the piece's local position, or the room is missing from the
        // map.
        const float rx = (b.x + b.width / 2.0f) * cell - 5.0f;
        const float rz = (b.y + b.height / 2.0f) * cell - 5.0f;
        if (rx != at.x || rz != at.z) continue;
        for (const engine::Vector2 local : room.CellLocations()) {
          // Cell locations count from the room's own corner, so the bounds' origin is added.
          mark(b.x + local.x, b.y + local.y, c, turns);
        }
      }
    } else if (c != '?' && c != 'w' && c != 'g' && c != 's' && c != 'f' && c != 'B') {
      // These pieces fill a single cell. Doors, frames, furniture and the boss room were filtered
      // out above and appear only in the list.
      mark(at.x / cell, at.z / cell, c, turns);
    }
  }

  // Four spaces match the three-digit row number and the blank in front of each row.
  out << "    ";
  // Left alignment puts each number over its cell's piece character. The remainder keeps it to two
  // digits, so column 123 reads "23" and a gap remains.
  for (int32_t x = 0; x < width; ++x) out << std::setw(3) << std::left << x % 100;
  // Alignment sticks to a stream, so it is set back before the row numbers are written.
  out << std::right << "\n";
  for (int32_t y = 0; y < height; ++y) {
    out << std::setw(3) << y << " " << grid[static_cast<size_t>(y)] << "\n";
  }
  out << "legend: I L T X E corridor tiles, 1 2 b 3 4 one-cell rooms (one door, two opposite,\n"
         "two adjacent, three, four), R 2x2 room, G long room, @ entrance, % exit room, . none;\n"
         "below: B boss room, w g s f wood door, gate, stone block, frame, + furniture,\n"
         "T the exit room's teleport trigger, P the boss room's portal;\n"
         "the digit is the turn in quarter turns, counter-clockwise as drawn here; north is up\n";

  out << "pieces (position in the built level, yaw):\n";
  for (const auto& child : dungeon.children()) {
    const std::string name = TemplateName(*child);
    // World position here, local position for the map above: the list shows the dungeon's scale,
    // while the map needs unscaled cell coordinates.
    const engine::Vector3 at = child->transform()->position();
    const engine::Vector3 angles = child->transform()->localEulerAngles();
    // The tag is tested before the name, as furniture names have no letter of their own.
    const char c = child->CompareTag("FURNITURE") ? '+' : PieceChar(name);
    out << "  " << c << " " << name;
    if (child->CompareTag("DOOR") || child->CompareTag("FURNITURE"))
      out << " [" << child->tag() << "]";
    // Compares object identity, not names, so just the one piece the manager holds is marked.
    if (DungeonManager::instance && DungeonManager::instance->exitRoom.get() == child.get()) {
      out << " [exit]";
    }
    if (DungeonManager::instance && DungeonManager::instance->bossRoom.get() == child.get()) {
      out << " [boss room]";
    }
    // Whole degrees hide float noise in the yaw: 89.9999 prints as 90.
    out << " at (" << Number(at.x) << ", " << Number(at.y) << ", " << Number(at.z) << ") yaw "
        << Number(std::round(angles.y)) << "\n";
    WriteTriggers(*child, out);
  }
}

// Returns 0 once the level is written and 1 on failure. Both indices count from 0, while messages
// count from 1; a null `seed` keeps the level's own.
int LevelText::Print(int32_t worldIndex, int32_t levelIndex, const int32_t* seed, std::ostream& out,
                     std::ostream& err) {
  // Has to come first, because it reads the world files that fill the list checked next.
  engine::GameObject* dungeon = LevelPieces::MakeDungeon();
  if (dungeon == nullptr) {
    err << "the level piece templates could not be loaded\n";
    return 1;
  }
  // Negative values are ruled out before the casts to size_t, and the world index is checked
  // before it is used to reach the world's levels.
  if (worldIndex < 0 || static_cast<size_t>(worldIndex) >= DungeonManager::worlds.size() ||
      levelIndex < 0 ||
      static_cast<size_t>(levelIndex) >=
          DungeonManager::worlds[static_cast<size_t>(worldIndex)].dungeons.size()) {
    err << "there is no level " << levelIndex + 1 << " in world " << worldIndex + 1 << "\n";
    return 1;
  }
  DungeonManager::World::Dungeon& level = DungeonManager::worlds[static_cast<size_t>(worldIndex)]
                                              .dungeons[static_cast<size_t>(levelIndex)];
  // Written into the shared world list, so the seed stays with the level after this call.
  if (seed != nullptr) level.fixedSeed = *seed;
  // Tested after the override, so a level without a fixed seed passes if one was given, and a
  // given seed equal to kRandomSeed is refused too.
  if (level.fixedSeed == DungeonManager::kRandomSeed) {
    err << "world " << worldIndex + 1 << " level " << levelIndex + 1
        << " has no fixed seed: give one with --seed\n";
    return 1;
  }
  // WriteText and WriteTriggers read these indices as well, for the summary line and for where the
  // teleport leads.
  DungeonManager::indexOfWorld = worldIndex;
  DungeonManager::indexOfDungeon = levelIndex;
  auto* driver = dungeon->GetComponent<csRuntimeGenerator>();
  try {
    driver->Initialize();
  } catch (const std::exception& e) {
    // The map generator refuses settings it cannot draw from, such as a size
    // of 0, and the build stops at the first try.
    err << "no level from seed " << driver->seed << ": " << e.what() << "\n";
    return 1;
  }
  // Running out of tries is reported through LevelBuilt, not by an exception, so it needs its own
  // test.
  if (!driver->LevelBuilt()) {
    err << "no level: " << csRuntimeGenerator::kMaxTries << " tries from seed " << level.fixedSeed
        << " built none\n";
    return 1;
  }
  WriteText(*dungeon, *driver, out);
  return 0;
}
