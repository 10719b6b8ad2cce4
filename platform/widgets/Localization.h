#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Format.h"

// The interface's texts by key, one table per language, read from
// "localization/<language>.json" under the content folder: a JSON object of
// keys to texts. The current language is the saved preference "Language"
// ("English" when none) until code sets another.
class Localization {
 public:
  static const std::string& language();
  // Loads that language's table and tells every localised label. A missing or
  // unreadable table is logged and the current language stays.
  static void set_language(const std::string& language);

  // The text of a key; a missing key gives the key itself and, unless told
  // otherwise, a warning.
  static std::string Get(std::string_view key);
  static std::string Get(std::string_view key, bool warnIfMissing);
  static bool Exists(std::string_view key);

  // The text of a key with "{0}", "{1}"... replaced by the arguments.
  template <typename... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return base::Format(Get(key), args...);
  }

  // Raised after the language changed.
  static base::Event<>& onLocalize();
};
