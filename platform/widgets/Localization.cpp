/*
 * Holds one language's texts in a single shared state and looks keys up in it. The first lookup,
 * or the first query or change of the language, loads the saved language, falling back to English.
 * A later change replaces the table and then raises the event, so listeners that ask for texts get
 * the new ones. Nothing here locks the state, so calls must not overlap across threads.
 */
#include "platform/widgets/Localization.h"

#include <filesystem>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/content/ContentFile.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace {

const std::string kDefaultLanguage = "English";

struct State {
  bool loaded = false;
  std::string language;
  std::unordered_map<std::string, std::string> table;
  base::Event<> onLocalize;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
State& Current() {
  static State state;
  return state;
}

// Running the reset replaces the whole state: the event's subscribers go with the table, and the
// next lookup reads the saved preference again.
const engine::StaticsRegistration kReset{"Localization", [] { Current() = State(); }};

std::filesystem::path TablesFolder() {
  return std::filesystem::path(engine::Application::dataPath()) / "localization";
}

// The languages with a table in the tables folder. Only these are read, so a
// saved or given name never becomes a path of its own.
bool HasTable(const std::string& language) {
  for (const std::string& file : engine::ContentFile::List("localization", ".json", false)) {
    if (file == "localization/" + language + ".json") return true;
  }
  return false;
}

// Returns nothing when the table as a whole is unusable. A single value that is not a string is
// logged and skipped, and the other texts stay usable.
std::optional<std::unordered_map<std::string, std::string>> ReadTable(const std::string& language) {
  const std::filesystem::path path = TablesFolder() / (language + ".json");
  if (!HasTable(language)) {
    engine::Debug::LogError("Localization: no table for the language '" + language + "' in " +
                            TablesFolder().string());
    return std::nullopt;
  }
  nlohmann::json document;
  try {
    std::optional<nlohmann::json> read =
        engine::ContentFile::Read("localization/" + language + ".json");
    if (!read) {
      engine::Debug::LogError("Localization: no table for the language '" + language + "' (" +
                              path.string() + ")");
      return std::nullopt;
    }
    document = std::move(*read);
  } catch (const engine::ContentError& error) {
    engine::Debug::LogError(std::string("Localization: ") + error.what());
    return std::nullopt;
  }
  if (!document.is_object()) {
    engine::Debug::LogError("Localization: " + path.string() +
                            ": the table is not an object of texts");
    return std::nullopt;
  }
  std::unordered_map<std::string, std::string> table;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      engine::Debug::LogError("Localization: " + path.string() + ": the value of '" + key +
                              "' is not a text");
      continue;
    }
    table[key] = value.get<std::string>();
  }
  return table;
}

// Reads into a local first and touches the state only on success, so a failed load keeps the
// former language and table together.
bool Load(const std::string& language) {
  auto table = ReadTable(language);
  if (!table) return false;
  State& state = Current();
  state.language = language;
  state.table = std::move(*table);
  return true;
}

State& Loaded() {
  State& state = Current();
  if (!state.loaded) {
    // Set before loading, so a failed load is not repeated, and logged again, at every lookup.
    state.loaded = true;
    // A saved "French" without a table leads to a second try with English; a failed "English" is
    // not tried twice.
    const std::string saved = engine::PlayerPrefs::GetString("Language", "English");
    // A saved name with no table (an old or edited store) is reported by
    // the reading, and the game speaks English.
    if (!Load(saved) && (saved == kDefaultLanguage || !Load(kDefaultLanguage))) {
      // Reached when no table could be loaded: the table stays empty and Get() returns the keys
      // themselves.
      state.language = kDefaultLanguage;
    }
  }
  return state;
}

}  // namespace

const std::string& Localization::language() {
  return Loaded().language;
}

void Localization::set_language(const std::string& language) {
  // Does the first load before the change; otherwise the next lookup would load the saved language
  // over the one set here. The preference itself is not written.
  State& state = Loaded();
  if (!Load(language)) return;
  state.onLocalize();
}

std::string Localization::Get(std::string_view key) {
  return Get(key, true);
}

std::string Localization::Get(std::string_view key, bool warnIfMissing) {
  const State& state = Loaded();
  auto found = state.table.find(std::string(key));
  if (found != state.table.end()) return found->second;
  if (warnIfMissing) {
    engine::Debug::LogWarning("Localization key not found: '" + std::string(key) +
                              "' for language " + state.language);
  }
  return std::string(key);
}

bool Localization::Exists(std::string_view key) {
  const State& state = Loaded();
  return state.table.contains(std::string(key));
}

base::Event<>& Localization::onLocalize() {
  // Goes round Loaded(), so subscribing does not read a table.
  return Current().onLocalize;
}
