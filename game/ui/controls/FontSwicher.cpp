/*
 * Chooses a font for the current language and hands it to UIFont::OnFontChanged once, sharing the
 * outcome through the statics seted and font. Awake takes the font on its own object as the
 * fallback, and Start replaces it when the language has an entry.
 */
#include "game/ui/controls/FontSwicher.h"

#include <array>
#include <string_view>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIFont.h"

namespace {

const engine::StaticsRegistration kReset{"FontSwicher", [] {
                                           FontSwicher::seted = false;
                                           FontSwicher::font = nullptr;
                                         }};

constexpr std::array<std::string_view, 4> kLanguages = {"English", "Japanese", "Portuguese",
                                                        "French"};

}  // namespace

void FontSwicher::Awake() {
  if (seted) {
    engine::Object::Destroy(gameObject());
    return;
  }
  font = GetComponent<UIFont>();
}

void FontSwicher::Start() {
  // Checked again because another switcher may have finished between this one's Awake and its
  // Start.
  if (seted) {
    engine::Object::Destroy(gameObject());
    return;
  }
  const std::string& language = Localization::language();
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    // The index ties the two lists together: "Portuguese" is entry 2 and takes localized_fonts[2].
    // An unlisted language or too short a list keeps the font from Awake.
    if (language == kLanguages[i] && i < localized_fonts.size()) font = localized_fonts[i];
  }
  engine::Object::Destroy(gameObject());
  UIFont::OnFontChanged(font.get());
  seted = true;
}

void FontSwicher::DeclareFields(engine::FieldTable& fields) {
  fields.Add("localized_fonts", &FontSwicher::localized_fonts);
}

ENGINE_REGISTER_COMPONENT(FontSwicher);
