/*
 * Answers setting look-ups from two maps, one filled from environment variables and one from
 * settings.json. The first look-up fills both through Loaded, and later ones use the stored copy
 * until a reset empties it. The maps stay separate so that the environment wins over the file at
 * look-up time.
 */
#include "platform/engine/content/Settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/FileBytes.h"
#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/JsonText.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"

namespace engine {

namespace {

constexpr std::string_view kEnvironmentPrefix = "DUNGEON_SETTING_";

// The file map is keyed by the setting's own name, the environment map by the prefixed upper-case
// name, so each needs its own form of the key.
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

// The key "api_url" becomes "DUNGEON_SETTING_API_URL", so keys that differ only in case share one
// variable. The cast to unsigned char is needed because toupper is undefined for negative values.
std::string EnvironmentName(std::string_view key) {
  std::string name(kEnvironmentPrefix);
  for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void ReadEnvironment(SettingsState& state) {
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view variable(*entry);
    if (!variable.starts_with(kEnvironmentPrefix)) continue;
    // Splits at the first equals sign, so a value may contain more of them:
    // "DUNGEON_SETTING_A=x=y" gives "x=y". An empty value is skipped, which lets the file's value
    // show through.
    const size_t equals = variable.find('=');
    if (equals == std::string_view::npos || equals + 1 == variable.size()) continue;
    state.environment.emplace(std::string(variable.substr(0, equals)),
                              std::string(variable.substr(equals + 1)));
  }
}

// Each early return leaves the file map empty without throwing, so the reading still counts as
// done and is not repeated until a reset.
void ReadFile(SettingsState& state) {
  const std::string path = Application::dataPath() + "/settings.json";
  const base::FileBytes file = base::FileBytes::Read(path, ContentFile::kMaxBytes);
  if (file.status == base::FileBytes::Status::TooLarge) {
    Debug::LogError("Settings: \"" + path + "\" is larger than " +
                    base::FileBytes::SizeText(ContentFile::kMaxBytes) +
                    "; every setting takes its default");
    return;
  }
  if (!file.ok()) {
    Debug::LogError("Settings: cannot open \"" + path + "\"; every setting takes its default");
    return;
  }
  nlohmann::json document;
  try {
    document = JsonText::Parse(file.bytes);
  } catch (const JsonText::Error& error) {
    // Only the place is reported: the text around it may be a secret.
    Debug::LogError("Settings: \"" + path + "\" is " + error.reason() + " (line " +
                    std::to_string(error.line()) + ", column " + std::to_string(error.column()) +
                    "); every setting takes its default");
    return;
  }
  if (!document.is_object()) {
    Debug::LogError("Settings: \"" + path +
                    "\" must hold one JSON object; every setting takes its default");
    return;
  }
  for (const auto& [key, value] : document.items()) {
    // One bad value drops only its own key; the log names the key and leaves the value out.
    if (!value.is_string()) {
      Debug::LogError("Settings: \"" + key + "\" in \"" + path +
                      "\" is not a text; it takes its default");
      continue;
    }
    state.file.emplace(key, value.get<std::string>());
  }
}

// Fills a local copy first, so an exception leaves the shared state untouched. A data path changed
// after this has no effect on settings until a reset.
SettingsState& Loaded() {
  SettingsState& state = State();
  if (!state.loaded) {
    SettingsState read;
    ReadEnvironment(read);
    ReadFile(read);
    // Marked read only once the reading is over, so that a reading cut short
    // is tried again rather than leaving every later look-up with defaults.
    read.loaded = true;
    state = std::move(read);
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
