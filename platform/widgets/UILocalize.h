#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

// Shows the localised text of `key` in the label on its object, and shows it
// again whenever the language changes while it is enabled.
class UILocalize : public engine::Behaviour {
  ENGINE_COMPONENT(UILocalize, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  UILocalize() = default;
  UILocalize(const UILocalize& other) : engine::Behaviour(other), key(other.key) {}
  ~UILocalize() override;

  std::string key;

  // Sets the key and shows its text at once.
  void set_value(const std::string& newKey);
  void Localize();

  void OnEnable() override;
  void OnDisable() override;
};
