#pragma once

#include <string>
#include <string_view>

namespace engine {

// Deployment settings: the keys, secrets and addresses of outside services, which
// never live in code. They come from Application::dataPath() + "/settings.json",
// one JSON object whose values are texts, and each can be overridden from the
// environment by DUNGEON_SETTING_ followed by the key in upper case (a variable set
// to the empty text counts as unset). File and environment are read once, at the
// first look-up; a reset reads them again at the next one.
//
// Values are never written to the log: a bad file is reported by its name and the
// place of the fault only.
class Settings {
 public:
  // The value under `key`: the environment's, else the file's, else `defaultValue`.
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  static void ResetForTests();
};

}  // namespace engine
