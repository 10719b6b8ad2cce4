#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"

// A debug label kept behind everything until a debug sender fills it: the
// level's seed, the gold gained or the enemies killed.
class LabelDebugger : public engine::Behaviour {
  ENGINE_COMPONENT(LabelDebugger, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  enum class Type : int32_t { seed = 0, gold = 1, enemies = 2 };

  Type type = Type::seed;

  // A number for the seed and gold kinds.
  void Init(int32_t value);
  // A text for the enemies kind.
  void Init(const std::string& value);
  void Deactivate();

  void Awake() override;

 private:
  void Show(const std::string& text);
};
