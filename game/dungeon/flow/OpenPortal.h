#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animation;
class FieldTable;
}  // namespace engine

// A portal outside the campaign's boss room (the arcade room): it only opens,
// when a dying boss asks for it.
class OpenPortal : public engine::Behaviour {
  ENGINE_COMPONENT(OpenPortal, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  // The clip player of its own object, taken when it starts.
  engine::Ref<engine::Animation> animation;

  void Start() override;
  // Plays "Open".
  virtual void SetPortalOpen();
};
