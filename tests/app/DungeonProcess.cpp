/*
 * Starts the executable with its output sent to files in a fresh temporary folder, waits for it,
 * and returns its exit status and what it wrote. The folder also holds the run's player data and
 * is removed at the end, so runs share no saved state through it.
 */
#include "tests/app/DungeonProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace apptest {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Outcome RunDungeon(const std::vector<std::string>& args) {
  const std::filesystem::path folder = testing_support::MakeTempFolder("dungeon-run");
  const std::string outPath = (folder / "out").string();
  const std::string errPath = (folder / "err").string();

  std::vector<std::string> words = {DUNGEON_EXECUTABLE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer into the strings of words, which must not change or move before the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // The inherited value is dropped so that the one added below is the only entry of that name.
    if (!std::string_view(*variable).starts_with("XDG_DATA_HOME="))
      variables.emplace_back(*variable);
  }
  variables.push_back("XDG_DATA_HOME=" + (folder / "data").string());
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Output goes to files rather than pipes, so a long output cannot block the child while this
  // process waits.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);

  Outcome outcome;
  if (spawned == 0) {
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so it is tried again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 9 reports 137, as a shell would show it.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadAll(outPath);
    outcome.err = ReadAll(errPath);
  } else {
    // The status stays at -1, which no exit of the child can give.
    outcome.err = "cannot start " + words[0];
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return outcome;
}

}  // namespace apptest
