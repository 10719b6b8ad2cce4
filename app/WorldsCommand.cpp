/*
 * Prints the installed worlds as aligned tables, or checks the world files named after --check.
 * Both paths read files into WorldDefinitions::File records, pass them to WorldDefinitions::Check
 * with the template names if those could be read, and turn the resulting problem list into the
 * exit code: 0 when it is empty, 1 otherwise. Listing keeps its tables on stdout and sends
 * problems to stderr, while checking prints its problems on stdout as its result.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/core/Constants.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "platform/base/Enum.h"
#include "platform/engine/core/Application.h"

namespace app {

namespace {

using Table = std::vector<std::vector<std::string>>;

// Two passes: the first finds the widest cell of each column, the second prints. Rows may differ
// in length. Widths are counted in bytes, not in displayed characters.
void PrintTable(const Table& rows) {
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    // Taking the maximum means a short row never cuts off columns found earlier; new columns start
    // at width 0.
    widths.resize(std::max(widths.size(), row.size()));
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  for (const auto& row : rows) {
    std::string line = " ";
    for (size_t i = 0; i < row.size(); ++i) {
      line += " " + row[i];
      // The last cell gets no padding, so lines carry no trailing spaces. A one-character cell in
      // a column of width 5 gets four spaces, then the next cell's own leading space.
      if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size(), ' ');
    }
    std::printf("%s\n", line.c_str());
  }
}

std::string Lower(std::string text) {
  // The character goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Formats as minutes and two-digit seconds, so 125 gives "2:05". A negative value comes back as
// the plain number, so -1 stays "-1".
std::string Minutes(int32_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return seconds >= 0 ? text : std::to_string(seconds);
}

// Joins one group, as in "a x3, b": a quantity of 1 is left out, any other is shown, and an empty
// group becomes "-".
std::string Kinds(const std::vector<WorldDefinitions::Level::Enemy>& group) {
  std::string text;
  for (const auto& enemy : group) {
    if (!text.empty()) text += ", ";
    text += enemy.prefab;
    if (enemy.qt != 1) text += " x" + std::to_string(enemy.qt);
  }
  return text.empty() ? "-" : text;
}

// Kinds never returns an empty text, so an empty group still holds its place: a group of two "a"
// followed by an empty one gives "a x2 | -". With no groups at all the result is empty.
std::string Groups(const WorldDefinitions::Level& level) {
  std::string text;
  for (const auto& group : level.enemiesType) {
    if (!text.empty()) text += " | ";
    text += Kinds(group);
  }
  return text;
}

// The index is zero-based and counts campaign worlds, not files; it is printed plus one.
void PrintCampaignWorld(size_t index, const WorldDefinitions::World& world) {
  std::printf("world %zu  %s  \"%s\"  stars needed %d\n", index + 1, world.id.c_str(),
              world.name.c_str(), world.starsNeeded);
  Table rows = {{"level", "size", "twists", "rooms", "seed", "time", "kill%", "boss", "enemies"}};
  for (size_t l = 0; l < world.dungeons.size(); ++l) {
    const WorldDefinitions::Level& level = world.dungeons[l];
    // Cells must stay in the order of the header row, since nothing else ties a value to its
    // column.
    rows.push_back(
        {std::to_string(l + 1), Lower(base::EnumText(level.size, EnumMembers(level.size))),
         Lower(base::EnumText(level.twists, EnumMembers(level.twists))),
         std::to_string(level.rooms),
         level.fixedSeed == DungeonManager::kRandomSeed ? "random"
                                                        : std::to_string(level.fixedSeed),
         Minutes(level.completionTime), std::to_string(level.enemiesToKill),
         level.bossPrefabName.empty() ? "-" : level.bossPrefabName, Groups(level)});
  }
  PrintTable(rows);
}

// Treats each dungeon of the world as one wave. Enemies come from the first group alone, and
// rewards 0 and 1 fill the gold and gems columns.
void PrintSurvivalWorld(const WorldDefinitions::World& world) {
  std::printf("survival  %s  \"%s\"\n", world.id.c_str(), world.name.c_str());
  Table rows = {{"wave", "enemies", "boss", "gold", "gems"}};
  for (size_t l = 0; l < world.dungeons.size(); ++l) {
    const WorldDefinitions::Level& level = world.dungeons[l];
    rows.push_back(
        {std::to_string(l + 1), level.enemiesType.empty() ? "-" : Kinds(level.enemiesType[0]),
         level.bossPrefabName.empty() ? "-" : level.bossPrefabName,
         std::to_string(level.survivalRewards[0]), std::to_string(level.survivalRewards[1])});
  }
  PrintTable(rows);
}

// The template names live in the content notes beside the data folder.
std::optional<WorldDefinitions::ContentNames> ContentNames() {
  const std::string notes =
      (std::filesystem::path(engine::Application::dataPath()).parent_path() / "docs" / "content.md")
          .string();
  std::optional<WorldDefinitions::ContentNames> names = WorldDefinitions::ReadContentNames(notes);
  // Missing notes are not an error: the caller gets an empty optional, and the note goes to stderr
  // so that it does not mix with the output on stdout.
  if (!names)
    std::fprintf(stderr, "note: %s not found; template names are not checked\n", notes.c_str());
  return names;
}

int ListWorlds() {
  const std::filesystem::path folder(engine::Application::dataPath());
  std::vector<WorldDefinitions::File> files;
  for (const std::string& asset : WorldDefinitions::InstalledFiles()) {
    files.push_back(WorldDefinitions::ReadPath(asset, (folder / asset).string(), {true, true}));
  }
  // Counted apart from the file position, so a survival world or an unread file leaves no gap: a
  // read, an unread and a read campaign file are numbered 1 and 2.
  size_t campaign = 0;
  for (const WorldDefinitions::File& file : files) {
    // Skipped for printing only; the file stays in the list that Check receives below.
    if (!file.read) continue;
    if (file.world.id == Constants::SURVIVAL_MODE_WORLD_INDEX) {
      PrintSurvivalWorld(file.world);
    } else {
      PrintCampaignWorld(campaign++, file.world);
    }
    std::printf("\n");
  }
  const std::optional<WorldDefinitions::ContentNames> names = ContentNames();
  // Check gets a pointer into the local optional, or null when there are no names.
  const std::vector<WorldDefinitions::Problem> problems =
      WorldDefinitions::Check(files, names ? &*names : nullptr, true);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  return problems.empty() ? 0 : 1;
}

int CheckFiles(const std::vector<std::string>& paths) {
  std::vector<WorldDefinitions::File> files;
  for (const std::string& path : paths) {
    files.push_back(WorldDefinitions::ReadPath(path, path, {true, true}));
  }
  const std::optional<WorldDefinitions::ContentNames> names = ContentNames();
  const std::vector<WorldDefinitions::Problem> problems =
      WorldDefinitions::Check(files, names ? &*names : nullptr, false);
  for (const auto& problem : problems) std::printf("%s\n", problem.ToString().c_str());
  if (!problems.empty()) {
    // The file count covers all files given, not just those with problems, as in "1 problem in 2
    // files".
    std::printf("%zu problem%s in %zu file%s\n", problems.size(), problems.size() == 1 ? "" : "s",
                files.size(), files.size() == 1 ? "" : "s");
    return 1;
  }
  std::printf("%zu file%s ok\n", files.size(), files.size() == 1 ? "" : "s");
  return 0;
}

// Registers the command through its constructor during static initialization. Everything here has
// internal linkage, so no other source can name this object, and the build must keep its object
// file linked.
const CommandLine::Registration kRegistration{
    "worlds", "list the worlds and their levels; --check FILE... validates world files",
    [](CLI::App& command) -> CommandLine::Runner {
      // Parsing fills the vector after this function has returned, and the runner reads it later
      // still. The copy of the pointer held by the runner keeps it alive.
      auto files = std::make_shared<std::vector<std::string>>();
      command
          .add_option("--check", *files,
                      "checks world files against the authoring rules, printing each problem as "
                      "file:line: text; exits 1 when there is one")
          ->type_name("FILE")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
      return [files] { return files->empty() ? ListWorlds() : CheckFiles(*files); };
    }};

}  // namespace

}  // namespace app
