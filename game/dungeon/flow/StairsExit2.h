#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

namespace engine {
class FieldTable;
}

// Beside a stairs door: counts, while the tutorial runs, the door's opening
// and its refusal to the game services, each at most once per stairs.
class StairsExit2 : public engine::Behaviour {
  ENGINE_COMPONENT(StairsExit2, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  bool m_sendEventA = true;
  bool m_sendEventB = true;

  void SendEventStairs(bool opened);
};
