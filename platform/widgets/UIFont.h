#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

// A font that labels refer to. A font may stand in for another (`replacement`),
// which is how the interface swaps fonts by language without touching labels.
class UIFont : public engine::Component {
  ENGINE_COMPONENT(UIFont, engine::Component)

 public:
  UIFont() = default;
  UIFont(const UIFont&) = default;

  UIFont* replacement() const { return replacement_.get(); }
  // A replacement that leads back to this font is refused.
  void set_replacement(UIFont* font);
  // The font labels using this one draw with: the end of the replacement chain.
  UIFont* resolved();

  // Tells every label that uses this font (directly or through replacements) to
  // rebuild its text.
  static void OnFontChanged(UIFont* font);

 private:
  engine::Ref<UIFont> replacement_;
};
