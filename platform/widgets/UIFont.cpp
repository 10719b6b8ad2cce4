/*
 * Links fonts into replacement chains and marks labels for rebuilding when a font in their chain
 * changes.
 */
#include "platform/widgets/UIFont.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Runtime.h"
#include "platform/widgets/UILabel.h"

void UIFont::set_replacement(UIFont* font) {
  // With A already replaced by B, giving B the replacement A is refused, since the walk from A
  // reaches B. Null skips the loop and clears the link.
  for (UIFont* f = font; f != nullptr; f = f->replacement()) {
    if (f == this) return;
  }
  replacement_ = font;
}

UIFont* UIFont::resolved() {
  // The walk ends because set_replacement refuses loops.
  UIFont* font = this;
  while (font->replacement() != nullptr) font = font->replacement();
  return font;
}

void UIFont::OnFontChanged(UIFont* font) {
  if (font == nullptr) return;
  UIFont* drawn = font->resolved();
  engine::Runtime::Current().ForEachActiveObject([&](engine::GameObject& go) {
    for (UILabel* label : go.GetComponents<UILabel>()) {
      UIFont* own = label->font();
      if (own == nullptr) continue;
      bool uses = false;
      for (UIFont* f = own; f != nullptr && !uses; f = f->replacement())
        uses = f == font || f == drawn;
      if (uses) label->MarkAsChanged();
    }
    return true;
  });
}

ENGINE_REGISTER_COMPONENT(UIFont);
