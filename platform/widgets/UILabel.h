#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/widgets/LabelMarkup.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIWidget.h"

// A text widget. With `supportEncoding` (the default) the text's inline colour
// codes colour the runs between them and are not shown.
class UILabel : public UIWidget {
  ENGINE_COMPONENT(UILabel, UIWidget)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  bool supportEncoding = true;

  const std::string& text() const { return text_; }
  void set_text(std::string text);

  // The text as shown: without its colour codes when they are honoured.
  const std::string& processedText() const { return processedText_; }
  // The shown text by colour; a run without a colour takes the label's own.
  std::vector<LabelMarkup::Run> runs() const;

  UIFont* font() const { return font_.get(); }
  void set_font(UIFont* font);
  // The font drawn with, after replacements.
  UIFont* activeFont() const;

  // Rebuilds the shown text (after a font change); counts the rebuilds.
  void MarkAsChanged();
  int32_t rebuildCount() const { return rebuildCount_; }

  // A label switched back on rebuilds its text.
  void OnEnable() override { MarkAsChanged(); }

 private:
  std::string text_;
  std::string processedText_;
  engine::Ref<UIFont> font_;
  int32_t rebuildCount_ = 0;
};
