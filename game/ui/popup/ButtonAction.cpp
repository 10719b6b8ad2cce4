/*
 * Delivers a stored message, looking up the target at the moment of sending because it may have
 * been destroyed since.
 */
#include "game/ui/popup/ButtonAction.h"

#include "platform/engine/core/Log.h"

void ButtonAction::Send() const {
  engine::GameObject* receiver = target.get();
  if (receiver == nullptr) {
    engine::Debug::LogError("ButtonAction: the target of \"" + method +
                            "\" is gone; nothing was sent");
    return;
  }
  parameters.Send(*receiver, method, engine::SendMessageOptions::RequireReceiver);
}
