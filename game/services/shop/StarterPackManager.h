#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Shows the starter pack's button until the pack is bought, and opens its offer.
class StarterPackManager : public engine::Behaviour {
  ENGINE_COMPONENT(StarterPackManager, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> starterPackButton;

  void OnPurchased(const std::string& id);
  // The starter pack button.
  void StarterPack();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  base::Event<std::string>::Key listener_;
  bool listening_ = false;
};
