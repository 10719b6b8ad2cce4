/*
 * Turns world XML files into level records and checks them against the game's rules. ReadPath
 * fetches the bytes and passes them to Read, which decodes, parses and tests the text before a
 * Reader walks the elements; a stage that fails ends the reading with an error. Problems are
 * collected in the File with their line instead of being thrown, and designer notes are kept apart
 * from errors. Check then compares files already read with each other and, if given, with the
 * names from ReadContentNames.
 */
#include "game/dungeon/worlds/WorldDefinitions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "game/core/Constants.h"
#include "game/dungeon/worlds/XmlText.h"
#include "platform/base/FileBytes.h"
#include "platform/engine/content/ContentFile.h"
#include "platform/engine/core/Application.h"

namespace {

// Lines of a text, counted once: the line of any offset is then a search.
class LineIndex {
 public:
  // Offsets are stored in rising order, which the binary search in LineOf relies on.
  explicit LineIndex(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') breaks_.push_back(i);
    }
  }

  // The line (from 1) of the byte at `offset`; 0 for none.
  int32_t LineOf(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto before =
        std::lower_bound(breaks_.begin(), breaks_.end(), static_cast<size_t>(offset));
    const auto line = 1 + (before - breaks_.begin());
    return static_cast<int32_t>(std::min<ptrdiff_t>(line, INT32_MAX));
  }

 private:
  std::vector<size_t> breaks_;
};

// The four characters XML counts as white space, tested directly so that the locale has no say.
bool IsXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Decimal with an optional sign and surrounding white space, within 32 bits.
std::optional<int32_t> ParseInt(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is removed by hand. The second
  // test is needed because "+-5" would otherwise be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters, as in "12px", and the error test refuses values
  // outside 32 bits, such as 3000000000.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// All the character data below a node, as the element's text content. The
// walk goes by sibling and parent links, so any depth of nesting is read
// without recursion.
std::string TextContent(const pugi::xml_node& node) {
  // Visits nodes in document order: <boss>a<b>c</b>d</boss> gives "acd".
  std::string text;
  pugi::xml_node at = node.first_child();
  while (at && at != node) {
    if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) text += at.value();
    if (at.type() == pugi::node_element && at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at != node && !at.next_sibling()) at = at.parent();
    // The climb is back at the start, so everything below it has been read. Moving on to a sibling
    // from here would take in text outside the element.
    if (at == node) break;
    at = at.next_sibling();
  }
  return text;
}

// Text nodes are left out, so stray characters between elements are not counted as a level, group
// or kind.
std::vector<pugi::xml_node> Elements(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

using Size = coDungeonGenerator::enDungeonSize;
using Twists = coDungeonGenerator::enTwists;

// The match is exact and case-sensitive: "large" is found, "Large" gives 0, which ReadLevel
// reports.
Size SizeOfWord(std::string_view word) {
  static const std::map<std::string_view, Size> kSizes = {{"tiny", Size::Tiny},
                                                          {"small", Size::Small},
                                                          {"medium", Size::Medium},
                                                          {"large", Size::Large},
                                                          {"huge", Size::Huge}};
  const auto found = kSizes.find(word);
  return found == kSizes.end() ? Size{0} : found->second;
}

// Fills the File it was given while walking the tree. After an error it puts in a filler value and
// goes on, so one pass can report many problems; failed() tells at the end whether the record may
// be used. It holds references, so the File and the LineIndex must outlive it.
class Reader {
 public:
  Reader(WorldDefinitions::File& file, const LineIndex& lines) : file_(file), lines_(lines) {}

  int32_t Line(const pugi::xml_node& node) const { return lines_.LineOf(node.offset_debug()); }

  // What the game reads but cannot use; only a check reports it.
  void Note(const pugi::xml_node& node, std::string text) {
    file_.designerNotes.push_back({file_.name, Line(node), std::move(text)});
  }

  // A text attribute that is there but empty names nothing.
  void NoteEmpty(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (attribute && *attribute.value() == '\0') {
      Note(node, Where("<") + node.name() + "> has an empty \"" + name + "\"");
    }
  }

  void NoteNegative(const pugi::xml_node& node, const char* name, int32_t value) {
    // The attribute is looked up again so that a value filled in for an absent one is not blamed
    // on the designer.
    if (value < 0 && node.attribute(name)) {
      Note(node,
           Where("\"") + name + "\" is " + std::to_string(value) + ", which cannot be negative");
    }
  }

  // A fatal error makes the whole file unusable. With `fatal` false the problem is listed but the
  // world is still loaded, as for an unknown size word.
  void Error(const pugi::xml_node& node, std::string text, bool fatal = true) {
    file_.errors.push_back({file_.name, Line(node), std::move(text)});
    if (fatal) failed_ = true;
  }

  // Puts the level number in front while a level is being read: in the second level "<" becomes
  // "level 2: <", and outside the levels it stays as it is.
  std::string Where(const char* what) const {
    return level_ > 0 ? "level " + std::to_string(level_) + ": " + what : what;
  }

  // A required attribute's text; an error when it is missing.
  std::optional<std::string> Required(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
      Error(node, Where("<") + node.name() + "> has no \"" + name + "\" attribute");
      return std::nullopt;
    }
    return std::string(attribute.value());
  }

  int32_t Integer(const pugi::xml_node& node, const char* name, std::string_view text) {
    const std::optional<int32_t> value = ParseInt(text);
    if (!value) {
      Error(node, Where("\"") + name + "\" is \"" + std::string(text) + "\", not a whole number");
      // The 0 is a filler that lets reading go on; the error has already marked the file as
      // failed.
      return 0;
    }
    return *value;
  }

  int32_t RequiredInt(const pugi::xml_node& node, const char* name) {
    const std::optional<std::string> text = Required(node, name);
    return text ? Integer(node, name, *text) : 0;
  }

  // Only a missing attribute gets the default. One that is present but empty or malformed is an
  // error.
  int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t absent) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? Integer(node, name, attribute.value()) : absent;
  }

  std::optional<pugi::xml_node> RequiredChild(const pugi::xml_node& node, const char* name) {
    const pugi::xml_node child = node.child(name);
    if (!child) {
      Error(node, Where("<") + node.name() + "> has no <" + name + "> element");
      return std::nullopt;
    }
    return child;
  }

  void ReadWorld(const pugi::xml_node& root, const WorldDefinitions::Options& options) {
    WorldDefinitions::World& world = file_.world;
    world.name = Required(root, "name").value_or("");
    world.id = Required(root, "world_id").value_or("");
    world.starsNeeded = RequiredInt(root, "stars_needed");
    NoteEmpty(root, "name");
    NoteEmpty(root, "world_id");
    NoteNegative(root, "stars_needed", world.starsNeeded);
    const std::optional<pugi::xml_node> dungeons = RequiredChild(root, "dungeons");
    if (!dungeons) return;
    for (const pugi::xml_node& node : Elements(*dungeons)) {
      // Raised before the level is read so that its messages count from 1, and set back to 0 after
      // the loop so that later ones name no level.
      ++level_;
      world.dungeons.push_back(ReadLevel(node, options));
    }
    level_ = 0;
  }

  WorldDefinitions::Level ReadLevel(const pugi::xml_node& node,
                                    const WorldDefinitions::Options& options) {
    WorldDefinitions::Level level;
    // levelLines, rooms and the world's dungeons each get one entry per level, and Check reads all
    // three with the same index. Leaving this method before the rooms are added would shift them
    // against each other.
    file_.levelLines.push_back(Line(node));

    if (const std::optional<std::string> word = Required(node, "size")) {
      level.size = SizeOfWord(*word);
      // The level keeps size 0, as it always has, but the map generator
      // cannot build a map of that size: say so now, not when the level starts.
      if (level.size == Size{0}) {
        Error(node,
              Where("unknown size \"") + *word +
                  "\" (tiny, small, medium, large or huge); the level's size is 0",
              false);
      }
    }
    // A missing attribute means minor without comment. Another word also reads as minor, but
    // leaves a designer note.
    const pugi::xml_attribute twists = node.attribute("twists");
    const std::string twistsWord = twists ? twists.value() : "";
    level.twists = twistsWord == "straight" ? Twists::Straight
                   : twistsWord == "major"  ? Twists::Major
                                            : Twists::Minor;
    if (twists && twistsWord != "straight" && twistsWord != "major" && twistsWord != "minor") {
      file_.designerNotes.push_back({file_.name, Line(node),
                                     Where("unknown twists \"") + twistsWord +
                                         "\" (straight, minor or major) reads as minor"});
    }
    level.rooms = RequiredInt(node, "rooms");
    level.lightmap = RequiredInt(node, "lightmap");
    level.chests = RequiredInt(node, "chests");
    // Without a seed the level gets kRandomSeed, which asks for a seed picked at run time.
    level.fixedSeed = OptionalInt(node, "seed", DungeonManager::kRandomSeed);
    NoteNegative(node, "rooms", level.rooms);
    NoteNegative(node, "lightmap", level.lightmap);

    WorldDefinitions::RoomNames rooms;
    if (options.exitPrefabRequired) {
      rooms.exitPrefab = Required(node, "exitPrefab").value_or("");
    } else {
      // pugixml gives an empty string for an attribute that is not there, so an optional room name
      // ends up empty without a test.
      rooms.exitPrefab = node.attribute("exitPrefab").value();
    }
    if (options.bossRoomRequired) {
      rooms.bossRoom = Required(node, "bossRoom").value_or("");
    } else {
      rooms.bossRoom = node.attribute("bossRoom").value();
    }
    NoteEmpty(node, "exitPrefab");
    NoteEmpty(node, "bossRoom");
    file_.rooms.push_back(rooms);

    // The name is taken as written, with spaces kept. Without the element it stays empty, which
    // means no boss.
    if (const pugi::xml_node boss = node.child("boss")) level.bossPrefabName = TextContent(boss);

    if (const std::optional<pugi::xml_node> enemies = RequiredChild(node, "enemies")) {
      for (const pugi::xml_node& group : Elements(*enemies)) {
        // A group is added even when it turns out to hold no kinds, so group indexes match the
        // order in the file. The reference stays good because the outer list does not grow while
        // the kinds are read.
        std::vector<WorldDefinitions::Level::Enemy>& kinds = level.enemiesType.emplace_back();
        for (const pugi::xml_node& kind : Elements(group)) {
          WorldDefinitions::Level::Enemy enemy;
          enemy.prefab = Required(kind, "prefab_name").value_or("");
          enemy.qt = OptionalInt(kind, "qt", 1);
          NoteEmpty(kind, "prefab_name");
          NoteNegative(kind, "qt", enemy.qt);
          kinds.push_back(enemy);
        }
      }
    }
    if (const std::optional<pugi::xml_node> stars = RequiredChild(node, "stars")) {
      for (const pugi::xml_node& step : Elements(*stars)) {
        // Deaths and reward of one step go in together, so equal indexes in the two lists belong
        // to the same step.
        level.startDeaths.push_back(RequiredInt(step, "deaths"));
        level.startRewards.push_back(RequiredInt(step, "reward"));
      }
    }
    if (const pugi::xml_node survival = node.child("survival")) {
      level.survivalRewards[0] = OptionalInt(survival, "gold", 0);
      level.survivalRewards[1] = OptionalInt(survival, "gem", 0);
    }
    level.completionTime = RequiredInt(node, "time");
    // This is the attribute "enemies", the percentage to kill; the child element of the same name,
    // read above, holds the groups.
    level.enemiesToKill = RequiredInt(node, "enemies");
    NoteNegative(node, "time", level.completionTime);
    NoteNegative(node, "enemies", level.enemiesToKill);
    return level;
  }

  bool failed() const { return failed_; }

 private:
  WorldDefinitions::File& file_;
  const LineIndex& lines_;
  int32_t level_ = 0;
  bool failed_ = false;
};

// Strips spaces and backticks in any mix from both ends: " `orc` " becomes "orc".
std::string Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '`')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '`')) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> TableCells(const std::string& line) {
  std::vector<std::string> cells;
  // Drops the leading bar, which would otherwise yield an empty first cell; the caller must pass a
  // line that starts with one. "| `orc` | enemy | x |" gives "orc", "enemy" and "x", as nothing
  // follows the last bar.
  std::stringstream stream(line.substr(1));
  std::string cell;
  while (std::getline(stream, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

}  // namespace

std::string WorldDefinitions::Problem::ToString() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + text : file + ": " + text;
}

WorldDefinitions::File WorldDefinitions::Read(const std::string& name, std::string_view bytes,
                                              const Options& options) {
  File file;
  file.name = name;
  // Lines are those of the decoded text, as an editor shows the file.
  const XmlText::Decoded decoded = XmlText::Decode(bytes);
  const LineIndex lines(decoded.text);
  // Text that could not be decoded is not parsed, since errors found in it would only hide the
  // real cause.
  if (decoded.fault) {
    file.errors.push_back(
        {name, lines.LineOf(static_cast<ptrdiff_t>(decoded.fault->offset)), decoded.fault->text});
    return file;
  }
  pugi::xml_document document;
  // Whitespace alone in an element is kept, so that a boss name of spaces
  // reads as written.
  const pugi::xml_parse_result parsed =
      document.load_buffer(decoded.text.data(), decoded.text.size(),
                           pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!parsed) {
    // The parser was given the decoded text as UTF-8, so its error offset can be looked up in the
    // same LineIndex.
    file.errors.push_back({name, lines.LineOf(parsed.offset),
                           std::string("not well-formed XML: ") + parsed.description()});
    return file;
  }
  // What the library lets pass but XML does not.
  if (const std::optional<XmlText::Fault> fault = XmlText::FindFault(decoded.text)) {
    file.errors.push_back({name, lines.LineOf(static_cast<ptrdiff_t>(fault->offset)),
                           "not well-formed XML: " + fault->text});
    return file;
  }
  Reader reader(file, lines);
  const pugi::xml_node root = document.document_element();
  // Tested before the levels are read, so that another kind of XML file gives this one message
  // instead of a list of missing attributes.
  if (std::string_view(root.name()) != "world") {
    file.errors.push_back({name, reader.Line(root),
                           "the root element is <" + std::string(root.name()) + ">, not <world>"});
    return file;
  }
  reader.ReadWorld(root, options);
  // After a fatal error the world may be half filled, so callers must test `read` before using it.
  file.read = !reader.failed();
  return file;
}

// `path` is what gets opened, while `name` is what messages show. The size limit is passed to the
// read itself, so an oversized file never reaches the parser.
WorldDefinitions::File WorldDefinitions::ReadPath(const std::string& name, const std::string& path,
                                                  const Options& options) {
  const base::FileBytes read = base::FileBytes::Read(path, kMaxBytes);
  if (read.ok()) return Read(name, read.bytes, options);
  File file;
  file.name = name;
  switch (read.status) {
    case base::FileBytes::Status::TooLarge:
      file.errors.push_back({name, 0,
                             "larger than " + base::FileBytes::SizeText(kMaxBytes) +
                                 ", the most a world file may hold"});
      break;
    case base::FileBytes::Status::Missing:
      file.errors.push_back({name, 0, "cannot be read"});
      break;
    default:
      file.errors.push_back({name, 0, "cannot be read (" + read.error + ")"});
      break;
  }
  return file;
}

std::vector<std::string> WorldDefinitions::InstalledFiles() {
  return engine::ContentFile::List("worlds", ".xml", false);
}

// Adds to `errors` without clearing it. Failed files leave no gap in the result: if the second of
// three fails, the third world has index 1, so an index here need not match one in `assets`.
std::vector<WorldDefinitions::World> WorldDefinitions::ReadWorlds(
    const std::vector<std::string>& assets, const Options& options, std::vector<Problem>& errors) {
  std::vector<World> worlds;
  const std::filesystem::path folder(engine::Application::dataPath());
  for (const std::string& asset : assets) {
    File file = ReadPath(asset, (folder / asset).string(), options);
    errors.insert(errors.end(), file.errors.begin(), file.errors.end());
    if (file.read) worlds.push_back(std::move(file.world));
  }
  return worlds;
}

// Returns nothing when the file cannot be opened or has no such section, which lets a caller tell
// a missing list from an empty one.
std::optional<WorldDefinitions::ContentNames> WorldDefinitions::ReadContentNames(
    const std::string& path) {
  std::ifstream stream(path);
  if (!stream) return std::nullopt;
  ContentNames names;
  bool inSection = false;
  bool found = false;
  std::string line;
  while (std::getline(stream, line)) {
    // Any heading of this level ends the section. A "### " heading does not, because its third
    // character is not a space.
    if (line.rfind("## ", 0) == 0) {
      // The whole line must match, so rewording this heading in the document makes the list count
      // as not found.
      inSection = line == "## Worlds, enemies, bosses and rooms";
      found = found || inSection;
      continue;
    }
    if (!inSection || line.empty() || line[0] != '|') continue;
    // | `name` | kind | role |
    const std::vector<std::string> cells = TableCells(line);
    if (cells.size() < 2) continue;
    // A row whose second cell is none of the kinds below adds nothing, which is how a table's
    // header and divider rows drop out.
    const std::string& kind = cells[1];
    if (kind == "enemy") names.enemies.insert(cells[0]);
    if (kind == "boss") names.bosses.insert(cells[0]);
    if (kind == "exit room") names.exitRooms.insert(cells[0]);
    if (kind == "boss room") names.bossRooms.insert(cells[0]);
    // Kept as a list, unlike the sets above, because levels refer to a lightmap by number and
    // repeated names must still count.
    if (kind == "lightmap") names.lightmaps.push_back(cells[0]);
  }
  if (!found) return std::nullopt;
  return names;
}

// Takes an index from 0 but tests the place from 1: of indexes 0 to 8, these are 2, 5, 7 and 8,
// the 3rd, 6th, 8th and 9th levels.
bool WorldDefinitions::IsBossLevel(int32_t levelIndex) {
  const int32_t place = levelIndex + 1;
  return place % 3 == 0 || place % 8 == 0;
}

std::vector<WorldDefinitions::Problem> WorldDefinitions::Check(const std::vector<File>& files,
                                                               const ContentNames* names,
                                                               bool complete) {
  std::vector<Problem> problems;
  std::map<std::string, std::string> ids;  // id -> first file that has it
  // The number of files stands for "no survival world found", as no index can reach it.
  size_t survivalAt = files.size();
  for (size_t f = 0; f < files.size(); ++f) {
    const File& file = files[f];
    problems.insert(problems.end(), file.errors.begin(), file.errors.end());
    problems.insert(problems.end(), file.designerNotes.begin(), file.designerNotes.end());
    // An unread file passes on its problems but its id is not looked at. A survival file that
    // fails to read is therefore reported as missing too when `complete` is set.
    if (!file.read) continue;
    const World& world = file.world;
    const auto problem = [&](int32_t line, std::string text) {
      problems.push_back({file.name, line, std::move(text)});
    };
    // emplace leaves an existing entry alone, so each later duplicate is reported against the
    // first file with that id.
    const auto [first, inserted] = ids.emplace(world.id, file.name);
    if (!inserted) problem(0, "world id \"" + world.id + "\" is also the id of " + first->second);
    const bool survival = world.id == Constants::SURVIVAL_MODE_WORLD_INDEX;
    if (survival && survivalAt == files.size()) survivalAt = f;
    const auto levels = static_cast<int32_t>(world.dungeons.size());
    if (!survival && levels != Constants::MAX_LEVELS) {
      problem(0, "a campaign world has " + std::to_string(Constants::MAX_LEVELS) + " levels, not " +
                     std::to_string(levels));
    }
    if (survival && levels == 0) problem(0, "the survival world has no waves");
    for (int32_t i = 0; i < levels; ++i) {
      const Level& level = world.dungeons[static_cast<size_t>(i)];
      const int32_t line = file.levelLines[static_cast<size_t>(i)];
      const std::string where = "level " + std::to_string(i + 1) + ": ";
      if (!survival && IsBossLevel(i) && level.bossPrefabName.empty()) {
        problem(line, where + "ends in the boss room but names no boss");
      }
      if (survival && level.enemiesType.empty()) {
        problem(line, where + "a wave spawns its first enemy group, and this one has none");
      }
      // The remaining tests need the list of known names and are skipped without one.
      if (names == nullptr) continue;
      const auto name = [&](const std::set<std::string>& known, const std::string& value,
                            const char* kind) {
        // An empty name is let through here, since a level may have no boss and empty attributes
        // already have their own note.
        if (!value.empty() && known.count(value) == 0) {
          problem(line, where + kind + " \"" + value + "\" is not listed in docs/content.md");
        }
      };
      for (const auto& group : level.enemiesType) {
        for (const auto& enemy : group) name(names->enemies, enemy.prefab, "enemy");
      }
      name(names->bosses, level.bossPrefabName, "boss");
      const auto lightmaps = static_cast<int32_t>(names->lightmaps.size());
      // Indexes start at 0: with 10 lightmaps listed, 9 is the last valid one and 10 is reported.
      // Negative numbers were noted during reading.
      if (level.lightmap >= lightmaps) {
        problem(line, where + "lightmap " + std::to_string(level.lightmap) +
                          " is past the game's " + std::to_string(lightmaps) +
                          " lightmaps listed in docs/content.md");
      }
      const RoomNames& rooms = file.rooms[static_cast<size_t>(i)];
      name(names->exitRooms, rooms.exitPrefab, "exit room");
      name(names->bossRooms, rooms.bossRoom, "boss room");
    }
  }
  // Adding 1 gives the number of files up to and including the survival world, which must be all
  // of them.
  if (survivalAt < files.size() && survivalAt + 1 != files.size()) {
    problems.push_back({files[survivalAt].name, 0, "the survival world must be the last file"});
  }
  if (complete) {
    // Counts the files before the survival world, or all files when there is none. Files that
    // failed to read are included, so a broken world is not also reported as a missing one.
    const size_t campaign = std::min(survivalAt, files.size());
    if (survivalAt == files.size()) {
      problems.push_back(
          {"worlds", 0,
           "there is no survival world (id \"" + Constants::SURVIVAL_MODE_WORLD_INDEX + "\")"});
    }
    if (campaign != static_cast<size_t>(Constants::MAX_WORLDS)) {
      problems.push_back({"worlds", 0,
                          "the campaign has " + std::to_string(Constants::MAX_WORLDS) +
                              " worlds before the survival world, not " +
                              std::to_string(campaign)});
    }
  }
  return problems;
}

// Gives null for an index out of range where DungeonManager throws. The pointer leads into the
// caller's list and is good only while that list is unchanged.
const WorldDefinitions::Level* WorldDefinitions::FindLevel(const std::vector<World>& worlds,
                                                           int32_t worldIndex, int32_t levelIndex) {
  if (worldIndex < 0 || static_cast<size_t>(worldIndex) >= worlds.size()) return nullptr;
  const World& world = worlds[static_cast<size_t>(worldIndex)];
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= world.dungeons.size()) return nullptr;
  return &world.dungeons[static_cast<size_t>(levelIndex)];
}

// Copies size, room count and twists from the level; dead ends are allowed for all levels. The
// level's seed is not applied here.
void WorldDefinitions::ApplySettings(const Level& level, coDungeonGenerator& generator) {
  generator.m_dungeonSize = level.size;
  generator.set_RoomCount(level.rooms);
  generator.m_twists = level.twists;
  generator.m_deadEnds = coDungeonGenerator::enDeadEnds::Allow;
}
