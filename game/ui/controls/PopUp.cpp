/*
 * Stores the action handed to CreatePopUpButtons and marks it as present; nothing here runs it,
 * and the title, description and sizes are ignored.
 */
#include "game/ui/controls/PopUp.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"

void PopUp::CreatePopUpButtons(const std::string&, const std::string&, float, float,
                               std::shared_ptr<ButtonAction> _action) {
  action = std::move(_action);
  withAction = true;
}

void PopUp::OnDismiss() {
  // Only the flag is cleared; the popup goes on sharing ownership of the action.
  withAction = false;
}

void PopUp::Confirm() {
  engine::Debug::Log("Confirm");
}

void PopUp::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"OnDismiss", &PopUp::OnDismiss}, {"Confirm", &PopUp::Confirm}});
}

ENGINE_REGISTER_COMPONENT(PopUp);
