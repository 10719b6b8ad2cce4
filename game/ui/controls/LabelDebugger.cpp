/*
 * Shows one debug value on the label of its own object, hiding and revealing it by depth while the
 * object stays active. Awake sends the label to the back; an "Init" message picks an overload by
 * its argument's type, which builds the text for the label's kind and has Show bring it forward.
 */
#include "game/ui/controls/LabelDebugger.h"

#include <string>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/widgets/UILabel.h"

namespace {

constexpr int32_t kBehind = -1000;
constexpr int32_t kInFront = 1000;

}  // namespace

void LabelDebugger::Awake() {
  Deactivate();
}

void LabelDebugger::Deactivate() {
  if (UILabel* label = GetComponent<UILabel>()) label->set_depth(kBehind);
}

void LabelDebugger::Show(const std::string& text) {
  UILabel* label = GetComponent<UILabel>();
  if (label == nullptr) return;
  label->set_depth(kInFront);
  // An empty text means the label only comes forward and keeps the words it has.
  if (!text.empty()) label->set_text(text);
}

void LabelDebugger::Init(int32_t value) {
  switch (type) {
    case Type::seed:
      Show("Seed: " + std::to_string(value));
      break;
    case Type::gold:
      Show("Gold ganho: " + std::to_string(value));
      break;
    // The enemies kind gets its count as text through the other overload, so a number merely
    // reveals the label.
    default:
      Show({});
      break;
  }
}

void LabelDebugger::Init(const std::string& value) {
  // For the enemies kind "12" becomes "Enemies killed: 12"; the other kinds drop the value and
  // only come forward.
  Show(type == Type::enemies ? "Enemies killed: " + value : std::string());
}

void LabelDebugger::DeclareMessages(engine::MessageTable& table) {
  // "Init" comes with a number from some senders and a text from others.
  table.Add({{"Deactivate", &LabelDebugger::Deactivate},
             {"Init", [](engine::Component& receiver, const engine::MessageArg& arg) {
                auto& self = static_cast<LabelDebugger&>(receiver);
                if (const auto* number = arg.As<int32_t>()) {
                  self.Init(*number);
                } else if (const auto* text = arg.As<std::string>()) {
                  self.Init(*text);
                } else {
                  return engine::HandlerResult::WrongArgument;
                }
                return engine::HandlerResult::Handled;
              }}});
}

void LabelDebugger::DeclareFields(engine::FieldTable& fields) {
  // "type" names a component's class in content files, so the kind is stored as "labelType".
  fields.Add("labelType", &LabelDebugger::type);
}

ENGINE_REGISTER_COMPONENT(LabelDebugger);
