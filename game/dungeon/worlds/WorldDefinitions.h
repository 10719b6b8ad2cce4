#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"

// Reads world definition files (XML, one world each) into world records, and
// checks them against the rules the rest of the game relies on.
class WorldDefinitions {
 public:
  using World = DungeonManager::World;
  using Level = DungeonManager::World::Dungeon;

  // One thing wrong with a file, where it is.
  struct Problem {
    std::string file;
    int32_t line = 0;  // 0 when the place is unknown
    std::string text;

    // "file:line: text", or "file: text" without a line.
    std::string ToString() const;
  };

  // The exit and boss room a level names; empty when it names none.
  struct RoomNames {
    std::string exitPrefab;
    std::string bossRoom;
  };

  // What one file gave.
  struct File {
    std::string name;
    // False when the file contributes no world: it is not XML, its root is not
    // "world", or a required element or attribute is missing or not a number.
    bool read = false;
    World world;
    std::vector<RoomNames> rooms;     // one per level
    std::vector<int32_t> levelLines;  // the line of each level's element
    std::vector<Problem> errors;      // what the game reports
    // What the game reads but cannot use (words that read as a default, empty
    // names, negative counts); only a check reports them.
    std::vector<Problem> designerNotes;
  };

  struct Options {
    // Whether "exitPrefab" and "bossRoom" are required: they are while the
    // manager has templates of that kind to choose from.
    bool exitPrefabRequired = false;
    bool bossRoomRequired = false;
  };

  // The largest world file read; the game's own are a few KiB.
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

  // A file that is not well-formed XML 1.0 in UTF-8, UTF-16 or ISO-8859-1 gives
  // one error with its line and contributes no world.
  static File Read(const std::string& name, std::string_view bytes, const Options& options);
  // Reads the file at `path`; a file that cannot be opened, or is larger than
  // kMaxBytes, gives one error.
  static File ReadPath(const std::string& name, const std::string& path, const Options& options);

  // The world files installed under the data folder, as paths relative to it,
  // in name order: the campaign worlds, then the survival world. An entry that
  // cannot be read is logged with its path and passed over.
  static std::vector<std::string> InstalledFiles();
  // The worlds of the files at `assets` (paths under the data folder), as the
  // game reads them: a file that fails is left out and the rest are read. Its
  // errors, and those of files that were read, go to `errors`.
  static std::vector<World> ReadWorlds(const std::vector<std::string>& assets,
                                       const Options& options, std::vector<Problem>& errors);

  // The template names that the content notes list, by kind.
  struct ContentNames {
    std::set<std::string> enemies;
    std::set<std::string> bosses;
    std::set<std::string> exitRooms;
    std::set<std::string> bossRooms;
    // The dungeon manager's lightmap textures, in index order.
    std::vector<std::string> lightmaps;
  };
  // Reads the names from the worlds section of docs/content.md; none when the
  // file or the section is missing.
  static std::optional<ContentNames> ReadContentNames(const std::string& path);

  // A designer's check of world files, in list order: each file must read
  // without problems and follow the authoring rules, ids must be unique, and
  // the survival world must come last. When the files are the game's whole
  // list (`complete`), the campaign must also have all its worlds before the
  // survival world. Names are checked when `names` is given.
  static std::vector<Problem> Check(const std::vector<File>& files, const ContentNames* names,
                                    bool complete);

  // Whether the level at `levelIndex` (0-based) of a campaign world ends in
  // the boss room: the third, sixth and eighth.
  static bool IsBossLevel(int32_t levelIndex);

  // The level at `levelIndex` of the world at `worldIndex`, or none when either
  // index is outside what was read.
  static const Level* FindLevel(const std::vector<World>& worlds, int32_t worldIndex,
                                int32_t levelIndex);
  // Writes a level's map settings into the generator settings as the level
  // build does before its tries: size, room count (stored limited to 1 to 25),
  // twists, and dead ends allowed. The rest stays as the settings have it; the
  // seed is the caller's (the level's `fixedSeed`, unless that is kRandomSeed).
  static void ApplySettings(const Level& level, coDungeonGenerator& generator);
};
