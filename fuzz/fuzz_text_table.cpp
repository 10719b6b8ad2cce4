// Localisation tables, and the saved language that picks one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzContent.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::FuzzContent& content = fuzz::FuzzContent::Get();
  content.Write("localization/English.json", data, size);
  engine::Statics::ResetAll();
  // The first bytes, up to a newline, are also tried as the saved language.
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PlayerPrefs::SetString("Language", text.substr(0, text.find('\n')));
  (void)Localization::Get("STR_ON", false);
  (void)Localization::Format("STR_LOCKED_STARS", 3);
  Localization::set_language("English");
  engine::Statics::ResetAll();
  return 0;
}
