#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace app {

// The executable's command line: the options that hold for every command
// (`--data-dir`, `--help`, `--version`) and the commands, each declared in a
// file of its own by a static `CommandLine::Registration`:
//
//   const app::CommandLine::Registration kRegistration{
//       "name", "the line `dungeon --help` shows", [](CLI::App& command) {
//         auto options = std::make_shared<Options>();
//         command.add_option("--count", options->count, "...")
//             ->transform(app::WholeNumber(1, 10));  // the range beside the option
//         return [options] { return Run(*options); };
//       }};
//
// docs/commands.md says more.
class CommandLine {
 public:
  // What a command does once its options are parsed; returns the exit status.
  using Runner = std::function<int()>;
  // Declares the command's options on its subcommand and returns its runner.
  using Declare = std::function<Runner(CLI::App& command)>;

  // Exit status for bad usage.
  static constexpr int kUsageStatus = 2;

  struct Registration {
    Registration(std::string name, std::string summary, Declare declare);
  };

  // Parses the arguments (argv[0] is the program) and runs the command they
  // name, or the main job when they name none. Returns the command's status;
  // 0 after --help or --version; 2 for bad usage, with the reason on standard
  // error; 1 when a command fails with an exception, which is reported.
  static int Run(int argc, const char* const* argv);

  // For bad usage that only a command's runner can see (options that
  // contradict each other, a level that does not exist): writes
  // "dungeon <command>: <reason>" and where to find the usage to standard
  // error, and returns 2.
  static int UsageError(const CLI::App& command, const std::string& reason);
};

}  // namespace app
