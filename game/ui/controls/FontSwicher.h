#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

class UIFont;

// Picks the interface font by language, once per run, then removes itself.
class FontSwicher : public engine::Behaviour {
  ENGINE_COMPONENT(FontSwicher, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // Whether the switch was done in this run.
  static inline bool seted = false;
  // The font found on the first switcher's object, then the language's font.
  static inline engine::Ref<UIFont> font;

  // English, Japanese, Portuguese and French, in that order.
  std::vector<engine::Ref<UIFont>> localized_fonts;

  void Awake() override;
  void Start() override;
};
