/*
 * Listens for language changes between OnEnable and OnDisable, and passes the text for its key to
 * the label.
 */
#include "platform/widgets/UILocalize.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UILabel.h"

// The event must not keep a handler on a destroyed object.
UILocalize::~UILocalize() {
  Localization::onLocalize().Remove(this, &UILocalize::Localize);
}

void UILocalize::set_value(const std::string& newKey) {
  key = newKey;
  Localize();
}

void UILocalize::Localize() {
  // An empty key leaves the label's text alone.
  if (key.empty()) return;
  if (auto* label = GetComponent<UILabel>()) label->set_text(Localization::Get(key));
}

void UILocalize::OnEnable() {
  // Removing first keeps a repeated enable from registering the handler twice.
  Localization::onLocalize().Remove(this, &UILocalize::Localize);
  Localization::onLocalize().Add(this, &UILocalize::Localize);
  Localize();
}

void UILocalize::OnDisable() {
  Localization::onLocalize().Remove(this, &UILocalize::Localize);
}

void UILocalize::DeclareFields(engine::FieldTable& fields) {
  fields.Add("key", &UILocalize::key);
}

ENGINE_REGISTER_COMPONENT(UILocalize);
