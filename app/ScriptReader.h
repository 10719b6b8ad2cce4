#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/KeyCode.h"

namespace app {

// One action of a script: "TIME ACTION ARGS", TIME in simulated seconds.
struct ScriptLine {
  std::string file;
  int32_t line = 0;
  double time = 0.0;
  std::string action;
  std::vector<std::string> args;

  // "file:line", for messages about this line.
  std::string Where() const;
};

// A script that cannot be read; `what()` is "file:line: text" (the line left
// out when the file itself cannot be opened).
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the scripts that drive a headless run. Blank lines and everything from
// a `#` on are ignored; every other line is "TIME ACTION ARGS" with TIME a
// number of seconds, 0 or more, never below the line before. Each command adds
// the actions it knows with a check of their arguments; `key NAME` (a key by
// its `engine::KeyCode` name) is known to every reader.
class ScriptReader {
 public:
  // Empty when the arguments are fine, else why not.
  using Check = std::function<std::string(const std::vector<std::string>& args)>;

  ScriptReader();

  // Knows `action` from now on; a second call for one name replaces its check.
  void Add(const std::string& action, Check check);

  std::vector<ScriptLine> ReadFile(const std::string& path) const;
  std::vector<ScriptLine> Read(std::istream& in, const std::string& file) const;

  // Checks for common argument shapes.
  static Check Count(size_t least, size_t most);
  // `count` numbers, each in [min, max].
  static Check Numbers(size_t count, double min, double max);

  static std::optional<engine::KeyCode> KeyNamed(std::string_view name);
  static std::string KeyName(engine::KeyCode key);

 private:
  std::map<std::string, Check, std::less<>> actions_;
};

}  // namespace app
