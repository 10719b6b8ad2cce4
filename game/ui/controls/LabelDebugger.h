#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

// A debug label. Only the message the game-scene hub sends is here; the label
// kinds come with the small UI scripts.
class LabelDebugger : public engine::Behaviour {
  ENGINE_COMPONENT(LabelDebugger, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  void Init(std::string text);
};
