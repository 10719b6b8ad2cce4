/*
 * Keeps the raw text beside the text as shown. The setters end in MarkAsChanged, which derives the
 * second from the first, while runs parses the raw text on each call.
 */
#include "platform/widgets/UILabel.h"

#include <utility>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/widgets/UIFont.h"

void UILabel::set_text(std::string text) {
  text_ = std::move(text);
  MarkAsChanged();
}

std::vector<LabelMarkup::Run> UILabel::runs() const {
  if (!supportEncoding) {
    // Empty plain text gives no run rather than one empty run.
    if (text_.empty()) return {};
    return {LabelMarkup::Run{text_, std::nullopt}};
  }
  return LabelMarkup::Parse(text_);
}

void UILabel::set_font(UIFont* font) {
  font_ = font;
  MarkAsChanged();
}

UIFont* UILabel::activeFont() const {
  UIFont* own = font_.get();
  return own != nullptr ? own->resolved() : nullptr;
}

void UILabel::MarkAsChanged() {
  // A change to supportEncoding shows here at the next MarkAsChanged.
  processedText_ = supportEncoding ? LabelMarkup::Strip(text_) : text_;
  ++rebuildCount_;
}

void UILabel::DeclareFields(engine::FieldTable& fields) {
  fields.Add("text", &UILabel::text_);
  fields.Add("supportEncoding", &UILabel::supportEncoding);
  fields.Add("font", &UILabel::font_);
}

ENGINE_REGISTER_COMPONENT(UILabel);
