#include "platform/engine/content/Settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"

namespace engine {

namespace {

constexpr std::string_view kEnvironmentPrefix = "DUNGEON_SETTING_";

struct SettingsState {
  bool loaded = false;
  std::unordered_map<std::string, std::string> file;
  // Every DUNGEON_SETTING_ variable of the environment, by its full name.
  std::unordered_map<std::string, std::string> environment;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

const StaticsRegistration kReset{"Settings", [] { Settings::ResetForTests(); }};

std::string EnvironmentName(std::string_view key) {
  std::string name(kEnvironmentPrefix);
  for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Line and column (both from 1) of the character at the 1-based `position`.
std::pair<size_t, size_t> LineAndColumn(const std::string& text, size_t position) {
  size_t line = 1;
  size_t column = 1;
  const size_t end = position == 0 ? 0 : std::min(position - 1, text.size());
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

void ReadEnvironment(SettingsState& state) {
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view variable(*entry);
    if (!variable.starts_with(kEnvironmentPrefix)) continue;
    const size_t equals = variable.find('=');
    if (equals == std::string_view::npos || equals + 1 == variable.size()) continue;
    state.environment.emplace(std::string(variable.substr(0, equals)),
                              std::string(variable.substr(equals + 1)));
  }
}

void ReadFile(SettingsState& state) {
  const std::string path = Application::dataPath() + "/settings.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("Settings: cannot open \"" + path + "\"; every setting takes its default");
    return;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();

  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's own message quotes the text it last read, which may be a
    // secret; only the place is reported.
    const auto [line, column] = LineAndColumn(text, error.byte);
    Debug::LogError("Settings: \"" + path + "\" is not valid JSON (line " + std::to_string(line) +
                    ", column " + std::to_string(column) + "); every setting takes its default");
    return;
  }
  if (!document.is_object()) {
    Debug::LogError("Settings: \"" + path +
                    "\" must hold one JSON object; every setting takes its default");
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      Debug::LogError("Settings: \"" + key + "\" in \"" + path +
                      "\" is not a text; it takes its default");
      continue;
    }
    state.file.emplace(key, value.get<std::string>());
  }
}

SettingsState& Loaded() {
  SettingsState& state = State();
  if (!state.loaded) {
    state.loaded = true;
    ReadEnvironment(state);
    ReadFile(state);
  }
  return state;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  const SettingsState& state = Loaded();
  if (auto it = state.environment.find(EnvironmentName(key)); it != state.environment.end()) {
    return it->second;
  }
  if (auto it = state.file.find(std::string(key)); it != state.file.end()) return it->second;
  return std::string(defaultValue);
}

void Settings::ResetForTests() {
  State() = SettingsState{};
}

}  // namespace engine
