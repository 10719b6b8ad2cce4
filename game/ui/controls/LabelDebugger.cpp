#include "game/ui/controls/LabelDebugger.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"

ENGINE_REGISTER_COMPONENT(LabelDebugger);

void LabelDebugger::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Init", &LabelDebugger::Init}});
}

void LabelDebugger::Init(std::string text) {
  if (auto* label = GetComponent<UILabel>()) label->set_text("Enemies killed: " + text);
}
