/*
 * Turns the program's arguments into one call. Static registrations fill a shared list; Run copies
 * and sorts it, declares a subcommand for each entry on a CLI11 root and keeps the runner that
 * each declaration returns. Parsing fills the options those runners hold, so a runner is called
 * only once parsing has succeeded. A failed parse goes to Report, which picks the command to name
 * and the wording, while an exception out of a runner becomes a line on standard error and status
 * 1.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <utility>
#include <vector>

#include "app/MainJob.h"
#include "platform/engine/core/Application.h"

namespace app {

namespace {

struct Entry {
  std::string name;
  std::string summary;
  CommandLine::Declare declare;
};

// Filled by the commands' static registrations, before main runs.
std::vector<Entry>& Entries() {
  // Created on the first call, so a registration in another file can add to it whatever order the
  // static objects are constructed in.
  static std::vector<Entry> entries;
  return entries;
}

// "dungeon map" for the subcommand map.
std::string Path(const CLI::App& command) {
  std::string path = command.get_name();
  for (const CLI::App* parent = command.get_parent(); parent != nullptr;
       parent = parent->get_parent()) {
    path = parent->get_name() + " " + path;
  }
  return path;
}

// The innermost command the arguments had reached when parsing stopped.
const CLI::App& Reached(const CLI::App& root) {
  const CLI::App* command = &root;
  // Without arguments get_subcommands gives the subcommands that were parsed, so the walk ends at
  // a command under which none was chosen, and that is the root itself when no command was named.
  for (std::vector<CLI::App*> chosen = command->get_subcommands(); !chosen.empty();
       chosen = command->get_subcommands()) {
    command = chosen.front();
  }
  return *command;
}

int Report(const CLI::App& root, const CLI::ParseError& error, const CLI::Option& version) {
  // --help and --version end parsing this way, successfully.
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return root.exit(error);
  const CLI::App& command = Reached(root);
  // Words left over at the root get a wording of their own; inside a command CLI11's message is
  // used. `dungeon foo` gives "unknown command 'foo'", while a leftover that starts with "-" also
  // keeps CLI11's message.
  if (&command == &root && dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    const std::vector<std::string> extras = root.remaining();
    if (!extras.empty() && version.count() > 0) {
      return CommandLine::UsageError(root, "--version takes nothing else, not '" + extras[0] + "'");
    }
    if (!extras.empty() && !extras[0].starts_with("-")) {
      return CommandLine::UsageError(root, "unknown command '" + extras[0] + "'");
    }
  }
  return CommandLine::UsageError(command, error.what());
}

}  // namespace

CommandLine::Registration::Registration(std::string name, std::string summary, Declare declare) {
  Entries().push_back({std::move(name), std::move(summary), std::move(declare)});
}

int CommandLine::UsageError(const CLI::App& command, const std::string& reason) {
  const std::string path = Path(command);
  std::fprintf(stderr, "%s: %s\nsee '%s --help'\n", path.c_str(), reason.c_str(), path.c_str());
  return kUsageStatus;
}

int CommandLine::Run(int argc, const char* const* argv) {
  CLI::App root{"With no command, runs the game's main job.", "dungeon"};
  root.set_help_flag("-h,--help", "this text");
  // A value given twice counts as given once, the last time, as the commands
  // always took it.
  root.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // The options above hold for every command and may come after its name.
  root.fallthrough();
  // Zero is allowed because no command means the main job.
  root.require_subcommand(0, 1);

  // Stays empty when the option is not given. The check below refuses an empty value, so after
  // parsing empty can only mean "not given".
  std::string dataDir;
  root.add_option("--data-dir", dataDir,
                  "the player's data folder (default: $XDG_DATA_HOME/dungeon)")
      ->type_name("DIR")
      ->check(CLI::Validator(
          [](const std::string& value) {
            return value.empty() ? std::string("needs a folder") : std::string();
          },
          ""));
  bool version = false;
  // Kept so that Report can ask whether the flag was seen after parsing has failed.
  const CLI::Option* versionFlag = root.add_flag("--version", version, "the game's version");

  // Registrations from different files arrive in no fixed order; sorting a copy by name makes the
  // help listing the same for every build.
  std::vector<Entry> entries = Entries();
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  std::vector<std::pair<const CLI::App*, Runner>> runners;
  // Comes after the root's settings because CLI11 copies option defaults and fallthrough from the
  // parent at the moment a subcommand is created.
  for (const Entry& entry : entries) {
    CLI::App* command = root.add_subcommand(entry.name, entry.summary);
    command->group("Commands");
    command->set_help_flag("-h,--help", "this text");
    runners.emplace_back(command, entry.declare(*command));
  }
  // `dungeon help` is `dungeon --help`; it lists itself nowhere.
  const CLI::App* help = root.add_subcommand("help", "")->group("");

  try {
    root.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return Report(root, error, *versionFlag);
  }

  const std::vector<CLI::App*> chosen = root.get_subcommands();
  if (version) {
    if (!chosen.empty()) return UsageError(root, "--version takes no command");
    std::printf("dungeon %s\n", engine::Application::version().c_str());
    return 0;
  }
  // Set before a runner starts, so whatever it reads or saves already goes to the chosen folder.
  if (!dataDir.empty()) engine::Application::set_persistentDataPath(dataDir);
  if (!chosen.empty() && chosen.front() == help) {
    // Not root.help(), which would describe the chosen `help` itself.
    std::cout << root.get_formatter()->make_help(&root, root.get_name(),
                                                 CLI::AppFormatMode::Normal);
    return 0;
  }
  const CLI::App* command = &root;
  // These stand when no command was chosen. `command` is kept beside the runner to name it if the
  // runner throws, as in "dungeon map: ...".
  Runner run = RunMainJob;
  for (const auto& [candidate, runner] : runners) {
    if (!chosen.empty() && candidate == chosen.front()) {
      command = candidate;
      run = runner;
    }
  }
  try {
    return run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", Path(*command).c_str(), error.what());
    return 1;
  }
}

}  // namespace app
